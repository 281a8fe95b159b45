#include "minigames/ShakeCamera.h"

#include "engine/animation/Animator.h"

namespace {

constexpr const char* Shaking = "rung";

}  // namespace

Routine ShakeCamera::Shake() {
    anim->SetBool(Shaking, true);
    co_await Seconds(1);
    anim->SetBool(Shaking, false);
}

// The camera outlives the idle scene, and must not be left shaking.
void ShakeCamera::Disabled() {
    if (anim) anim->SetBool(Shaking, false);
}
