/// Paying from the wallet. A player who is short is told so, and is offered the reward video; that hides the popups.
#pragma once

#include <string_view>

namespace Payment {

// These only check. The refusal is an English text of the text table.
bool CanPayCoins(int price, std::string_view refusal = "Not enought coin!");
bool CanPayDiamonds(int price, std::string_view refusal = "Not enought diamond!");

// These also take the price, when it is there.
bool PayCoins(int price, std::string_view refusal = "Not enought coin!");
bool PayDiamonds(int price, std::string_view refusal = "Not enought diamond!");

}  // namespace Payment
