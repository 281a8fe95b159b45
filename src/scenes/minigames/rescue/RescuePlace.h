/// Builds where a rescue level is played: the land, its rivers and bridges, the houses, their beams and their
/// furniture.
#pragma once

#include <string>

#include "engine/base/Json.h"

class Collider;
class Object;
struct Shape;

/// The sorting orders of a rescue level, back to front.
namespace RescueOrder {

enum : int {
    Garden = -40,
    House = -30,
    Furniture = -20,
    Rope = -15,
    Ground = -10,
    Foe = 0,
    Cage = 2,
    Weight = 6,
    Hero = 10,
    Beam = 14,
    Pin = 16,
    Roof = 20,
    Water = 24
};

}

/// The height of the walking surface in every level.
constexpr float RescueGround = -3;
/// What a wall or a bridge leaves in the air as it goes.
constexpr Color RescueDust = Color::Hex(0xf3e3bd);

void AddRescuePlace(Object& root, const Json& level);

/// Only pins take the pointer, so that nothing which falls in front of one shields it.
Collider& AddUntappable(Object& object, Shape shape, bool isTrigger = false);
/// A rope through a list of points, over a pulley at each bend.
Object& AddRope(Object& parent, const Json& points);
