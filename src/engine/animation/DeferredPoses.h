/// The animators that wait to be posed until every after-frame call of the frame has run, so that the camera and the
/// objects stand where the frame leaves them. Animators write it, and `Animator::PoseThoseInView` works through it.
#pragma once

#include <vector>

#include "engine/base/Service.h"

class Animator;

struct DeferredPoses : Service<DeferredPoses> {
    std::vector<Handle<Animator>> animators;
};
