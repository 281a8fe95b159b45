/// The chance that a harvest or a delivery also turns up a tool or a material. The stores' capacity does not apply.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace BonusMaterial {

/// A hammer, a shovel, a saw or gunpowder.
void DrawTool(Vec2 position);
/// Rope, roof tiles or an axe. `harvest` names the source for analytics.
void DrawSupply(std::string_view harvest, Vec2 position);

}  // namespace BonusMaterial
