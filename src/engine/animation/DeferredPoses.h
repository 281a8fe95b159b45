/// The animators that wait to be posed until every after-frame call of the frame has run, so that the camera and the
/// objects stand where the frame leaves them. Animators write it, and `Animator::PoseThoseInView` works through it.
#pragma once

#include <vector>

#include "engine/base/Service.h"

class Animator;

struct DeferredPoses : Service<DeferredPoses> {
    /// This frame's, in the order of their after-frame calls.
    std::vector<Handle<Animator>> animators;
    /// Those that take no after-frame call, since it would do nothing but put them on the list: they have no
    /// transition to take and nothing to tell. They come after the others, in the order of their first frames.
    std::vector<Handle<Animator>> standing;
};
