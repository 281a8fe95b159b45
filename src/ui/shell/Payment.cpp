/*
 * Compares the price with the wallet's balance and takes it as a negative addition. A shortfall
 * shows the refusal and posts the event for the reward video, and the balance stays as it was.
 */
#include "ui/shell/Payment.h"

#include "ui/shell/CoinManager.h"
#include "ui/shell/UIToast.h"

namespace Payment {

namespace {

bool Covers(int balance, int price, std::string_view refusal) {
    // A balance equal to the price is enough.
    if (balance >= price) return true;
    UIToast::Show(refusal);
    PostEvent(EventID::OnShowVideoReward);
    return false;
}

}  // namespace

bool CanPayCoins(int price, std::string_view refusal) { return Covers(CoinManager::totalCoin(), price, refusal); }

bool CanPayDiamonds(int price, std::string_view refusal) { return Covers(CoinManager::totalDiamond(), price, refusal); }

bool PayCoins(int price, std::string_view refusal) {
    // The player has already been told, so callers need no message of their own.
    if (!CanPayCoins(price, refusal)) return false;
    CoinManager::AddCoin(-price);
    return true;
}

bool PayDiamonds(int price, std::string_view refusal) {
    if (!CanPayDiamonds(price, refusal)) return false;
    CoinManager::AddDiamond(-price);
    return true;
}

}  // namespace Payment
