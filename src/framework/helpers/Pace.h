/// Keeps figures that play the same clip from moving in step.
#pragma once

#include "engine/base/Random.h"

/// An animation speed near 1.
inline float RandomPace() { return Random::Cosmetic().Float(0.8f, 1.2f); }
