/// The marks that play leaves in a save and that no play takes away: the level, the buildings, the opened land, the
/// store upgrades and a first quit. A save that lacks a mark of its last good copy has lost play, and is damaged.
#pragma once

#include "engine/store/PrefValue.h"

class PlayMarks {
public:
    /// Compares the entries as the game reads them, so that a damaged value that the game has since put right is no
    /// loss. Coins, stock, experience, timers and the tutorial can all be lost in play, and do not count.
    static bool ShowsLessPlay(const PrefEntries& save, const PrefEntries& copy);
};
