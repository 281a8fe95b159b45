/// The state of the pointer, the fingers and the keys in this frame. The window and the playtest driver feed it the
/// same way, through the `On...` operations.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Service.h"

/// One finger on the screen, or the mouse while its button is down.
struct Finger {
    long id = 0;
    Vec2 start;
    Vec2 position;
    /// The movement in this frame.
    Vec2 delta;
    /// The places that it was reported at in this frame, in order: the last is `position`. Empty when it did not move.
    std::vector<Vec2> path;
    /// Real seconds since it went down.
    float age = 0;
    bool wentDown = false;
    bool wentUp = false;
};

class Input : public Service<Input> {
public:
    /// The finger id that stands for the mouse.
    static constexpr long Mouse = -1;
    /// The name of the back key (Escape on a keyboard). Other keys go by their labels: "H", "Space".
    static constexpr std::string_view BackKey = "back";

    // The primary pointer: the mouse, or the first finger down. A press is never in the same frame as a release.
    static Vec2 Pointer() { return Get().pointer_; }
    static bool PointerPressed() { return Get().Primary() && Get().Primary()->wentDown; }
    static bool PointerHeld() { return Get().Primary() && !Get().Primary()->wentUp; }
    static bool PointerReleased() { return Get().Primary() && Get().Primary()->wentUp; }
    /// The places that the primary pointer passed through in this frame, in order and ending at `Pointer()`. A quick
    /// curve is reported several times a frame, and the straight line from the last frame's place would cut it short.
    static const std::vector<Vec2>& PointerPath() { return Get().pointerPath_; }

    /// In the order in which they went down; a lifted finger stays for one frame.
    static const std::vector<Finger>& Fingers() { return Get().fingers_; }
    /// How much two fingers spread, or the wheel turned, in this frame: above 1 zooms in.
    static float Pinch() { return Get().pinch_; }
    static Vec2 PinchCentre() { return Get().pinchCentre_; }

    static bool KeyPressed(std::string_view key);
    static bool KeyHeld(std::string_view key);
    static bool KeyReleased(std::string_view key);

    // What the platform reports, in screen positions. It takes effect at the next `BeginFrame`.
    void OnDown(long finger, Vec2 position) { events_.push_back({Event::Down, finger, position}); }
    void OnMove(long finger, Vec2 position) { events_.push_back({Event::Move, finger, position}); }
    void OnUp(long finger, Vec2 position) { events_.push_back({Event::Up, finger, position}); }
    void OnWheel(float notches) { wheel_ += notches; }
    void OnKey(std::string key, bool isDown);

    void BeginFrame();

private:
    struct Event {
        enum Kind { Down, Move, Up } kind;
        long finger;
        Vec2 position;
    };
    struct Key {
        std::string name;
        int framesHeld = 0;
        bool isDown = true;
        bool wentUp = false;
    };

    const Finger* Primary() const { return hasPrimary_ ? &fingers_.front() : nullptr; }
    const Key* FindKey(std::string_view name) const;
    bool Apply(const Event& event);
    void MeasurePinch();
    void AdvanceKeys();

    std::deque<Event> events_;
    std::vector<Finger> fingers_;
    std::vector<Key> keys_;
    bool hasPrimary_ = false;
    Vec2 pointer_;
    std::vector<Vec2> pointerPath_;
    float wheel_ = 0;
    float pinch_ = 1;
    Vec2 pinchCentre_;
};
