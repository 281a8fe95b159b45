/*
 * Turns touches into a direction, an on-or-off speed and tap signals, and draws the joystick to
 * match. Each frame walks the fingers: a press signals at once, a held finger steers only in the
 * Play state, and a release clears the stick before a tap is reported. The fingers share one
 * direction and speed, so the last one handled decides.
 */
#include "framework/character/InputManager.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "framework/effects/GraphicExtend.h"
#include "framework/states/GameStateManager.h"

namespace {

constexpr int FramesPerSecond = 60;
constexpr float MovingSpeed = 0.15f;
constexpr float DeadZone = 0.2f;
constexpr float WaitingAlpha = 0.2f;
constexpr float TapSeconds = 0.2f;
constexpr float TapPixels = 20;
/// Taps this near the bottom left corner are left to whatever control sits there.
constexpr float CornerPixels = 80;

bool CountsAsTap(const Finger& finger) {
    const bool isInCorner = finger.position.x < CornerPixels && finger.position.y < CornerPixels;
    return finger.age <= TapSeconds && Distance(finger.start, finger.position) < TapPixels && !isInCorner;
}

bool IsPlaying() { return GameStateManager::CurrentState() == GameState::Play; }

void ShowAt(Image& image, Vec2 worldPosition, float alpha) {
    image.Rect().SetWorldPosition(worldPosition);
    ColorUIExtend::SetAlpha(image, alpha);
}

}  // namespace

// The speed is either 0 or 1, so the threshold only tells these two apart.
bool InputManager::IsMoving() { return Speed() >= MovingSpeed; }

void InputManager::Created() {
    instance = this;
    anchorAlpha_ = anchorImage->color.a;
    pointAlpha_ = pointImage->color.a;
    // The resting place keeps the base's height but sets x to 0.
    dragAnchorOriginal_ = {0, anchorImage->Rect().AnchoredPosition().y};
}

void InputManager::FirstFrame() { Screen::Get().targetFrameRate = FramesPerSecond; }

void InputManager::Update() {
    for (const Finger& finger : Input::Fingers()) {
        if (finger.wentDown) OnTouchDown();
        if (finger.wentUp) {
            // Runs in every game state, so a touch that outlasts play still releases the stick.
            FingerUp();
            if (IsPlaying() && CountsAsTap(finger)) OnTapHandle();
        } else if (IsPlaying()) {
            FingerHeld(finger);
        }
    }
}

void InputManager::FingerHeld(const Finger& finger) {
    fingerDelta = finger.delta;
    lastFingerTapAge = finger.age;
    // The reach is in world units, so both touch points are converted before they are compared.
    const Affine toWorld = UiRect::WorldToScreen().Inverse();
    const Vec2 start = toWorld.Point(finger.start);
    const Vec2 current = toWorld.Point(finger.position);
    const Vec2 knob = MoveTowards(start, current, dragDistance);
    ShowAt(*pointImage, knob, pointAlpha_);

    // Measured to the finger, not to the clamped knob. With a reach of 1.5 and `minSpeed` at 0.2,
    // the dead zone is 0.3 units. Inside it the speed is 0 but the last direction stays. With
    // `minSpeed` at 0 even a motionless finger gives 1.
    speed_ = Distance(start, current) < minSpeed * dragDistance ? 0 : 1;
    if (speed_ == 0) return;
    ShowAt(*anchorImage, start, anchorAlpha_);
    director_ = {knob.x - start.x, 0, knob.y - start.y};
}

void InputManager::FingerUp() {
    Rest(0);
    director_ = {};
    speed_ = 0;
    lastFingerTapAge = 0;
    OnTouchUp();
}

void InputManager::Rest(float alpha) {
    for (const Handle<Image>& image : {anchorImage, pointImage}) {
        GraphicExtend::SetAnchorPos(*image, dragAnchorOriginal_);
        ColorUIExtend::SetAlpha(*image, alpha);
    }
}

void InputManager::OnGameStateChanged(GameState current, GameState, const StateData&) {
    const bool isStarting = current == GameState::Idle || current == GameState::Init;
    // This also raises `OnTouchUp`, so its subscribers hear a release here even when no finger was
    // down.
    if (isStarting || current == GameState::Pause) FingerUp();
    if (isStarting) minSpeed = DeadZone;
    // Must follow `FingerUp`, which hides both images: on Init both run, and the faint waiting
    // look has to win.
    if (current == GameState::LoadGame || current == GameState::Init) Rest(WaitingAlpha);
}
