/// Builds where a rescue level is played: the land, its rivers and bridges, the houses, their beams and their
/// furniture.
#pragma once

#include "engine/base/Json.h"

class Object;

namespace Rescue {

/// Back to front.
namespace Order {
constexpr int Garden = -40;
constexpr int House = -30;
constexpr int Furniture = -20;
constexpr int Rope = -15;
constexpr int Ground = -10;
constexpr int Foe = 0;
constexpr int Cage = 2;
constexpr int Weight = 6;
constexpr int Hero = 10;
constexpr int Beam = 14;
constexpr int Pin = 16;
constexpr int Roof = 20;
constexpr int Water = 24;
}  // namespace Order

/// The height of the walking surface in every level.
constexpr float GroundY = -3;

void AddStage(Object& root, const Json& level);

/// A rope through a list of points, over a pulley at each bend.
Object& AddRope(Object& parent, const Json& points);

}  // namespace Rescue
