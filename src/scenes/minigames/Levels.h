/// Turns a game's level files into templates. See docs/levels.md.
#pragma once

#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Template.h"

using LevelBuilder = void (*)(Object& root, const Json& level);

/// One template for each file of assets/levels/<game>, in name order and called "<game>_<file>".
std::vector<Template> LoadLevels(const std::string& game, LevelBuilder build);
