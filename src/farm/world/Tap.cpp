/*
 * Judges taps by time and distance, and plays the squash that answers them. `Press` records the
 * start and the scale of the view, and `Release` consumes that record.
 */
#include "farm/world/Tap.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/helpers/Util.h"

void TapRule::Press() {
    if (Util::IsMouseOverUI()) return;
    const Camera* camera = Camera::Main();
    mouseTime_ = Time::Now();
    pressPixel_ = Input::Pointer();
    // A camera of size 5 on a screen 1000 pixels high gives 0.01, so a reach of 0.2 allows just
    // under 20 pixels.
    unitsPerPixel_ = camera ? 2 * camera->size / static_cast<float>(Screen::Size().y) : 0;
}

bool TapRule::Release() {
    // Forgets the press even when the release is refused, so it cannot count twice.
    const std::optional<double> pressedAt = std::exchange(mouseTime_, std::nullopt);
    return pressedAt && !TouchCamera::IsDragging() && !Util::IsMouseOverUI() && Time::Now() - *pressedAt < reach_ &&
           Distance(Input::Pointer(), pressPixel_) * unitsPerPixel_ < reach_;
}

void Squash::Play() const {
    constexpr float ReturnDelay = 0.1f;
    if (!sacleWhenClick || !childScale) return;
    Tweens::Kill(*childScale);
    Tweens::Scale(*childScale, vtScale, scaleTime / 2);
    Tweens::Scale(*childScale, {1, 1}, scaleTime).SetDelay(ReturnDelay).SetEase(Ease::OutBack);
}
