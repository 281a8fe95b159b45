/// The tools and materials that a harvest, a clearing or a delivery turns up. The stores' capacity does not apply.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

struct ProductData;

namespace BonusMaterial {

/// Adds one to the stock, and shows it at `position`.
const ProductData& Give(std::string_view name, Vec2 position);

// These two give one only by chance.

/// A hammer, a shovel, a saw or gunpowder.
void DrawTool(Vec2 position);
/// Rope, roof tiles or an axe. `harvest` names the source for analytics.
void DrawSupply(std::string_view harvest, Vec2 position);

}  // namespace BonusMaterial
