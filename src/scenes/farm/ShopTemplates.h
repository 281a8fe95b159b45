/// The template of everything that the shop sells.
#pragma once

#include "engine/scene/Template.h"

/// By the item's name in the shop table; empty when there is none.
Template FindShopTemplate(const std::string& name);
