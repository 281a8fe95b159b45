/// The rescue game's levels. See docs/levels.md.
#pragma once

#include <vector>

#include "engine/scene/Template.h"

std::vector<Template> RescueLevels();
