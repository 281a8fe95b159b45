/// The variant of the game: all of it, the farm alone, or one mini-game alone.
#pragma once

enum class BuildMarketing { AllGame, Farm, MiniGameTower, MiniGameRescue, MiniGameFarmRescue };
