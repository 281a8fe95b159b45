/// What both mini-game hosts show and pay: the levels won, the balances, and the prize for a win.
#pragma once

class Label;

namespace Winnings {

/// The number of the level after `levelsWon`, and of the one after that.
void ShowLevels(Label& current, Label& next, int levelsWon);
void ShowBalances(Label& coins, Label& diamonds);
void ShowPrize(Label& coins, Label& diamonds);
/// Straight into the save: the farm's wallet is not on screen.
void PayPrize();

}  // namespace Winnings
