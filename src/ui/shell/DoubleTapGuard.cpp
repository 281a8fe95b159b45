/*
 * A press that comes too soon after the last click, or after the button was enabled, and too near
 * the same place, switches the button's alpha group off until just after the release. Protect ties
 * guard, group and button together; NoteTap keeps the time and place that OnPointerDown compares
 * with.
 */
#include "ui/shell/DoubleTapGuard.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

Button& DoubleTapGuard::Protect(Button& button) {
    auto& group = button.Owner().Add<AlphaGroup>();
    auto& guard = button.Owner().Add<DoubleTapGuard>();
    guard.group_ = group;
    button.clicked.Connect(&guard, &DoubleTapGuard::NoteTap);
    return button;
}

void DoubleTapGuard::NoteTap() {
    group_->interactable = true;
    tapTime_ = Time::RealNow();
    tapPosition_ = Input::Pointer();
}

void DoubleTapGuard::OnPointerDown(const PointerEvent& event) {
    constexpr float DoubleTapSeconds = 0.3f;
    constexpr float DoubleTapReach = 0.06f;  // As a share of the screen's height.
    // A press 0.2 s after the click counts only if it lies more than 0.06 of the height away.
    group_->interactable = Time::RealNow() - tapTime_ > DoubleTapSeconds ||
                           Distance(event.position, tapPosition_) > DoubleTapReach * Screen::Bounds().max.y;
}

// The click that follows the release must still find the button deaf.
void DoubleTapGuard::OnPointerUp(const PointerEvent& /*event*/) {
    Tweens::Delay(*this, 0, [this] { group_->interactable = true; });
}
