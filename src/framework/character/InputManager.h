/// An on-screen joystick: its base appears where a drag began, and its knob follows the finger.
#pragma once

#include "engine/scene/Object.h"
#include "framework/states/GameState.h"

class Image;
struct Finger;

class InputManager : public Component {
public:
    static inline Handle<InputManager> instance;
    static inline Signal<> OnTapHandle;
    static inline Signal<> OnTouchDown;
    static inline Signal<> OnTouchUp;

    Handle<Image> anchorImage;
    Handle<Image> pointImage;
    /// The knob's reach, in world units.
    float dragDistance = 1.5f;
    /// The dead zone, as a share of the reach.
    float minSpeed = 0;
    /// Of the finger in this frame, in pixels.
    Vec2 fingerDelta;
    /// How long the present touch has lasted.
    float lastFingerTapAge = 0;

    /// From the base to the knob, laid on the ground plane: (x, 0, y).
    static Vec3 Director() { return instance ? instance->director_ : Vec3{}; }
    static float Speed() { return instance ? instance->speed_ : 0; }
    static bool IsMoving();

    /// For a game that wants the joystick to follow its states; nothing subscribes it by default.
    void OnGameStateChanged(GameState current, GameState last, const StateData& data);

private:
    void Created() override;
    void FirstFrame() override;
    void Update() override;
    void FingerHeld(const Finger& finger);
    void FingerUp();
    void Rest(float alpha);

    Vec2 dragAnchorOriginal_;
    float anchorAlpha_ = 1;
    float pointAlpha_ = 1;
    Vec3 director_;
    float speed_ = 0;
};
