/// An account of all that the player owns, read from the store of the running game.
#pragma once

#include "stress/Report.h"

struct Books {
    static constexpr const char* MiniGameWins = "mini-game wins";

    /// How much there is of each thing, wherever it lies: goods in stock, in a queue, on a tray or on sale; coins in
    /// the wallet, in the ground as seed or on their way back. Time alone changes none of these numbers.
    Tally holdings;
    /// The same things, summed by where they lie.
    Tally places;

    static Books Read();
    /// Throws when a balance or a stock is below zero.
    static void CheckBalances();
    /// Throws when the shop's counts differ from the buildings and the animals in the save.
    static void CheckBuildCounts();
    /// Throws when a saved building does not stand on the farm, or stands there twice.
    static void CheckBuildingsStand();
};
