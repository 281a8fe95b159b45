/// The hero of the farm-rescue game and the young animals that it frees.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Template.h"

namespace FarmRescue {

Template Hero();

/// A follower with its feet at `place` on the stage.
Object& AddFollower(Object& stage, std::string name, Vec2 place, int order);

}  // namespace FarmRescue
