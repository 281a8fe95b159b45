/*
 * Scales a button down on a press and back to full size on release, and remembers an open press so
 * that `Disabled` can end it.
 */
#include "ui/shell/ButtonController.h"

#include "engine/tween/Tweens.h"
#include "services/audio/SoundManager.h"

void ButtonController::OnPointerDown(const PointerEvent& /*event*/) {
    isPressed_ = true;
    ScaleTo(vtScale, scaleTime / 2);
    if (!soundButton.empty()) SoundManager::Play(soundButton);
}

void ButtonController::OnPointerUp(const PointerEvent& /*event*/) {
    isPressed_ = false;
    ScaleTo({1, 1}, scaleTime);
}

// A button that vanishes under the finger hears no release.
void ButtonController::Disabled() {
    if (isPressed_) OnPointerUp({});
}

void ButtonController::ScaleTo(Vec2 scale, float seconds) {
    if (!sacleWhenClick) return;
    // A quick tap releases before the press has finished shrinking; both tweens would then drive
    // the scale.
    Tweens::Kill(*this);
    Tweens::Scale(Scaled(), scale, seconds).SetEase(Ease::OutBack).SetUnscaled().SetId(*this);
}
