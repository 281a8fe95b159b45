/// The stage of a farm-rescue level: its measures, and the ground, rivers and scenery around the puzzle. Lengths are
/// stage units, with the lane at y = 0 and the hero's first halt at x = 0.
#pragma once

#include "engine/base/Json.h"
#include "engine/scene/Object.h"

namespace FarmRescue {

/// World units to a stage unit.
constexpr float StageScale = 1.25f;
/// The camera centres on the hero's object, so that object and its waypoints float this high above its feet.
constexpr Vec2 HeroLift{0, 1.7f};
/// The same for every level, since the in-farm host has a single start point.
constexpr Vec2 Start{-4, 0};
constexpr Vec2 Finish{10.2f, 0};
/// Over the soil, in the middle of the view from the first halt.
constexpr Vec2 CaptionPlace{3, -1.6f};

/// Back to front. The hero and its followers sort themselves at about 100.
namespace Order {
constexpr int River = -40;
constexpr int Scenery = -30;
constexpr int Swimmer = 0;
constexpr int Water = 5;
constexpr int Ground = 10;
constexpr int Pit = 15;
constexpr int Frame = 20;
constexpr int Thing = 30;
constexpr int Pin = 40;
constexpr int Raft = 90;
constexpr int Front = 110;
constexpr int Control = 120;
}  // namespace Order

/// Where the hero's object is in the world when its feet are at `place`.
inline Vec2 HeroPlace(Vec2 place) { return place * StageScale; }

/// Adds the backdrop and the dressed stage to a level's root, and answers the stage.
Object& AddStage(Object& root, const Json& level);

}  // namespace FarmRescue
