/// Where the game begins, for the window and the playtest driver alike.
#pragma once

#include "scenes/GameOptions.h"

/// Registers the scenes and loads the first one into the running engine. Throws when an asset is missing or malformed.
void StartGame(const GameOptions& options);
