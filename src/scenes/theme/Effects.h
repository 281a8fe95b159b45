/// Particle effects for the world and the UI alike: `object.Add<ParticleSystem>(Effects::Sparkles())`. Each is one
/// burst unless it says otherwise. Over the UI, give the system the sorting layer `Canvas` and an order above 0.
#pragma once

#include <string_view>

#include "engine/render/ParticleSystem.h"

namespace Effects {

ParticleSettings Sparkles();
ParticleSettings Confetti();
/// A low cloud, for something that lands or vanishes.
ParticleSettings Dust();
/// Bits that are thrown up and fall: "fx/leaf", "fx/chip", "fx/pebble", "fx/drop".
ParticleSettings Debris(std::string_view sprite);
/// Endless: a few glints over something that waits to be taken.
ParticleSettings Glitter();

}  // namespace Effects

/// In front of all that stands. It starts switched off, and plays when its object is switched on.
ParticleSystem& AddEffect(Object& parent, std::string name, Vec2 at, ParticleSettings settings);
