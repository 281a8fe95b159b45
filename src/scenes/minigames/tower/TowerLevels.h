/// The tower game's levels. See docs/levels.md.
#pragma once

#include <vector>

#include "engine/scene/Template.h"

class ParticleSystem;

namespace Tower {

std::vector<Template> Levels();
/// The middle of each floor that the hero's house can gain, lowest first.
std::vector<Vec2> HouseFloorPlaces();
/// One burst of dust, splinters and stones over an area of `size`.
ParticleSystem& AddRubble(Object& parent, std::string name, Vec2 size);

}  // namespace Tower
