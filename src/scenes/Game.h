/// Where the game begins, for the window and the playtest driver alike.
#pragma once

#include "framework/BuildMarketing.h"

struct GameOptions {
    BuildMarketing variant = BuildMarketing::AllGame;
    bool isTest = false;
};

/// Registers the scenes and loads the first one into the running engine. Throws when an asset is missing or malformed.
void StartGame(const GameOptions& options);
