/// The rescue game's levels. See docs/levels.md.
#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace Rescue {

std::vector<Template> Levels();

}  // namespace Rescue
