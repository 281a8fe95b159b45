/// The farm-rescue game's levels. See docs/levels.md.
#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace FarmRescue {

std::vector<Template> Levels();

}  // namespace FarmRescue
