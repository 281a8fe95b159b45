/// A player who knows nothing of the game, and does whatever the tutorial's hand shows.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

class Driver;
class UITutorial;

class Follower {
public:
    explicit Follower(Driver& driver);

    /// How long it looks at each hand before it follows.
    double readingSeconds = 0;

    /// Follows the hand to the end of the tutorial. Throws when the hand leads nowhere.
    void Finish();
    /// Stops as soon as the tutorial is at this place, or at a later one of the tutorial that the gesture reached in
    /// the same frame, with the finger down if that is in the middle of a drag.
    void FollowTo(int step, int subStep);
    /// Makes the one gesture that the hand shows, in the tutorial or after it.
    void FollowOnce();
    /// Starts the gesture that the hand shows, unless the finger is down already, but lets go at `pixel`.
    void Stray(Vec2 pixel);

private:
    /// In pixels. A tap ends where it starts.
    struct Gesture {
        Vec2 from;
        Vec2 to;
    };
    using Goal = std::function<bool()>;

    void FollowUntil(const Goal& isReached);
    std::optional<Gesture> Shown() const;
    /// Waits for a hand that stays in its place. None when the goal is reached first.
    std::optional<Gesture> AwaitHand(const Goal& isReached);
    void Perform(const Gesture& gesture, const Goal& isReached);

    Driver& driver_;
    Handle<UITutorial> guide_;
};
