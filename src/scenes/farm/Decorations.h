/// The decorations that the shop sells.
#pragma once

#include <vector>

#include "engine/scene/Template.h"

/// Each is named as in the shop table.
std::vector<Template> DecorationTemplates();
