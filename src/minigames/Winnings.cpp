/*
 * Fills labels from the save and the game config, and adds the prize to the saved balances.
 * ShowPrize and PayPrize read the same two config fields, so the prize shown is the prize paid.
 */
#include "minigames/Winnings.h"

#include "data/DataManager.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Saturating.h"

void Winnings::ShowLevels(Label& current, Label& next, int levelsWon) {
    // With 4 levels won the labels read 5 and 6.
    current.SetText(std::to_string(SaturatingAdd(levelsWon, 1)));
    next.SetText(std::to_string(SaturatingAdd(levelsWon, 2)));
}

void Winnings::ShowBalances(Label& coins, Label& diamonds) {
    coins.SetText(std::to_string(PlayerPrefSave::Coin()));
    diamonds.SetText(std::to_string(PlayerPrefSave::Diamond()));
}

void Winnings::ShowPrize(Label& coins, Label& diamonds) {
    coins.SetText(std::to_string(DataManager::GameConfig()->coinMiniGameBase));
    diamonds.SetText(std::to_string(DataManager::GameConfig()->diamondMiniGameBase));
}

void Winnings::PayPrize() {
    const GameConfig& config = *DataManager::GameConfig();
    // Saturating, so that a balance near the integer limit cannot wrap round to a negative one.
    PlayerPrefSave::SetCoin(SaturatingAdd(PlayerPrefSave::Coin(), config.coinMiniGameBase));
    PlayerPrefSave::SetDiamond(SaturatingAdd(PlayerPrefSave::Diamond(), config.diamondMiniGameBase));
}
