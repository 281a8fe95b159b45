/*
 * Gathers what the platform reports and turns it into one consistent state for each frame. Finger
 * events wait in `events_`; `BeginFrame` clears the last frame's marks, then applies events until
 * `Apply` refuses one, and the rest stay queued in order. The pointer, its path and the pinch are
 * then derived from the fingers. Keys bypass the queue: `OnKey` changes them directly and
 * `AdvanceKeys` ages them once a frame.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/time/Time.h"

namespace {

constexpr float PinchPerWheelNotch = 1.12f;
/// A key counts as held for at least this many frames, however short the stroke, as a finger's would.
constexpr int ShortestKeyStroke = 2;

}  // namespace

void Input::BeginFrame() {
    // Must come before the erase, because `PointerReleased` looks at the front finger, which is
    // the primary one only until it is removed.
    if (PointerReleased()) hasPrimary_ = false;
    std::erase_if(fingers_, [](const Finger& finger) { return finger.wentUp; });
    for (Finger& finger : fingers_) {
        finger.wentDown = false;
        finger.delta = {};
        finger.path.clear();
        finger.age += Time::RealDelta();
    }
    while (!events_.empty() && Apply(events_.front())) events_.pop_front();
    if (hasPrimary_) pointer_ = fingers_.front().position;
    pointerPath_ = hasPrimary_ ? fingers_.front().path : std::vector<Vec2>{};
    if (pointerPath_.empty()) pointerPath_.push_back(pointer_);
    MeasurePinch();
    AdvanceKeys();
}

// Answers false for an event that must wait for the next frame, so that every press and release is seen where it was.
bool Input::Apply(const Event& event) {
    if (PointerReleased()) return false;
    const auto finger = std::ranges::find(fingers_, event.finger, &Finger::id);
    if (finger == fingers_.end()) {
        if (event.kind == Event::Down) {
            // Only a finger that lands when no other is down becomes primary. If it lifts while a
            // second stays, there is no primary until all are gone.
            hasPrimary_ |= fingers_.empty();
            fingers_.push_back({.id = event.finger,
                                .start = event.position,
                                .position = event.position,
                                .path = {event.position},
                                .wentDown = true});
        } else if (fingers_.empty()) {
            pointer_ = event.position;
        }
        return true;
    }
    // A tap that goes down and up between two frames thus shows its press in one frame and its
    // release in the next.
    if (finger->wentDown || finger->wentUp) return false;
    finger->delta += event.position - finger->position;
    finger->position = event.position;
    finger->path.push_back(event.position);
    finger->wentUp = event.kind == Event::Up;
    return true;
}

void Input::MeasurePinch() {
    pinch_ = std::pow(PinchPerWheelNotch, std::exchange(wheel_, 0));
    pinchCentre_ = pointer_;
    if (fingers_.size() < 2) return;

    const Finger& a = fingers_[0];
    const Finger& b = fingers_[1];
    const float before = Distance(a.position - a.delta, b.position - b.delta);
    const float after = Distance(a.position, b.position);
    // A spread from 100 to 110 pixels multiplies the wheel's factor by 1.1. Distances of a pixel
    // or less are left out, as the quotient would be wild.
    if (before > 1 && after > 1) pinch_ *= after / before;
    pinchCentre_ = (a.position + b.position) / 2.f;
}

void Input::OnKey(std::string key, bool isDown) {
    const auto held =
        std::ranges::find_if(keys_, [&key](const Key& other) { return other.name == key && !other.wentUp; });
    if (held != keys_.end()) {
        held->isDown = isDown;
    } else if (isDown) {
        keys_.push_back({std::move(key)});
    }
}

void Input::AdvanceKeys() {
    std::erase_if(keys_, [](const Key& key) { return key.wentUp; });
    for (Key& key : keys_) {
        // For a key struck and let go before frame 1, `framesHeld` becomes 1, then 2; `wentUp` is
        // set in frame 3, and frame 4 removes the key.
        key.wentUp = !key.isDown && key.framesHeld >= ShortestKeyStroke;
        ++key.framesHeld;
    }
}

const Input::Key* Input::FindKey(std::string_view name) const {
    const auto key = std::ranges::find(keys_, name, &Key::name);
    return key != keys_.end() && key->framesHeld > 0 ? &*key : nullptr;
}

bool Input::KeyPressed(std::string_view key) {
    const Key* state = Get().FindKey(key);
    return state && state->framesHeld == 1;
}

bool Input::KeyHeld(std::string_view key) {
    const Key* state = Get().FindKey(key);
    return state && !state->wentUp;
}

bool Input::KeyReleased(std::string_view key) {
    const Key* state = Get().FindKey(key);
    return state && state->wentUp;
}
