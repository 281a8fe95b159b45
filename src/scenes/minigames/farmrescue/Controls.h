/// What the player of a farm-rescue level can touch: pins, handles and the dial.
#pragma once

#include "engine/base/Json.h"
#include "engine/scene/Object.h"

namespace FarmRescue {

/// Adds the level's controls, after its pieces. Answers the object that holds all of their colliders.
Object& AddControls(Object& stage, const Json& level);

}  // namespace FarmRescue
