/// The colliders that are switched on. They enter and leave by themselves; `Physics` reads the lists.
#pragma once

#include <vector>

#include "engine/base/Service.h"

class Collider;

struct LiveColliders : Service<LiveColliders> {
    std::vector<Collider*> all;
    /// Those that had a body when they were enabled.
    std::vector<Collider*> movers;
};
