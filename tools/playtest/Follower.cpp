/*
 * Plays the tutorial by copying the pointing hand. AwaitHand waits until the hand rests, Perform
 * turns what it shows into a tap or a drag, and FollowUntil alternates the two until a goal holds
 * or the gestures run out. The goal is asked on each frame of a drag, so a drag may stop halfway
 * with the finger down; the driver keeps that state, and the next call carries the drag on or lets
 * go.
 */
#include "playtest/Follower.h"

#include <utility>

#include "engine/device/Screen.h"
#include "engine/scene/World.h"
#include "playtest/Driver.h"
#include "ui/flow/UITutorial.h"
#include "ui/shell/PointingHand.h"

namespace {

/// Several times what the whole tutorial takes.
constexpr int MostGestures = 150;
constexpr int StillFrames = 15;
constexpr float StillPixels = 1;
constexpr int DragFrames = 18;

bool IsOver() { return !Tutorial::IsRunning(); }

std::string Place() {
    return fmt::format("step {}, sub-step {}", static_cast<int>(Tutorial::Step()), Tutorial::SubStep());
}

}  // namespace

Follower::Follower(Driver& driver) : driver_(driver) {
    driver_.Start();
    guide_ = World::Find<UITutorial>();
}

void Follower::Finish() { FollowUntil(IsOver); }

// A gesture may pass a sub-step within one frame, where only the next one is seen.
void Follower::FollowTo(int step, int subStep) {
    const std::pair wanted{step, subStep};
    const auto isReached = [wanted] {
        // Pairs compare by step first, so step 2, sub-step 0 comes after step 1, sub-step 5. The
        // end of the tutorial counts as reached too, which is why it is checked for once more
        // below.
        return !Tutorial::IsRunning() || std::pair{static_cast<int>(Tutorial::Step()), Tutorial::SubStep()} >= wanted;
    };
    if (isReached() && !Tutorial::IsAt(static_cast<TutorialStep>(step), subStep)) {
        Fail("the tutorial is past step {}, sub-step {} already: it is at {}", step, subStep, Place());
    }
    FollowUntil(isReached);
    if (IsOver()) Fail("the tutorial ended before step {}, sub-step {}", step, subStep);
}

void Follower::FollowOnce() {
    const Goal never = [] { return false; };
    // With a goal that never holds, AwaitHand either gives a hand or throws, so the value is
    // there.
    Perform(AwaitHand(never).value(), never);
}

void Follower::Stray(Vec2 pixel) {
    if (!driver_.IsPressing()) {
        const std::optional<Gesture> shown = AwaitHand(IsOver);
        if (!shown) return;
        driver_.Press(shown->from);
    }
    driver_.MoveTo(pixel);
    driver_.Release();
}

void Follower::FollowUntil(const Goal& isReached) {
    // A drag that has done its work on the way has no hand left to wait for.
    if (driver_.IsPressing() && !driver_.RunUntil([this] { return guide_->Hand(); }, 1)) driver_.Release();
    for (int count = 0; count < MostGestures; ++count) {
        const std::optional<Gesture> shown = AwaitHand(isReached);
        if (!shown) return;
        Perform(*shown, isReached);
    }
    Fail("the hand leads no further than {}", Place());
}

std::optional<Follower::Gesture> Follower::Shown() const {
    const PointingHand* hand = guide_->Hand();
    if (!hand) return {};
    const Affine& toWorld = hand->Owner().ToWorld();
    // Without a drag both ends fall on the same place, which Perform takes for a tap.
    return Gesture{WorldToPixel(toWorld.origin), WorldToPixel(toWorld.Point(hand->dragBy))};
}

std::optional<Follower::Gesture> Follower::AwaitHand(const Goal& isReached) {
    std::optional<Gesture> last;
    int stillFor = 0;
    const bool isInTime = driver_.RunUntil([&] {
        const std::optional<Gesture> now = Shown();
        // Both ends together may shift by less than one pixel since the last frame. The first
        // sighting has nothing to compare with, so the count starts at zero.
        const bool isStill = now && last && Distance(now->from, last->from) + Distance(now->to, last->to) < StillPixels;
        stillFor = isStill ? stillFor + 1 : 0;
        last = now;
        return isReached() || stillFor >= StillFrames;
    });
    // Asked before the hand is looked at, because the goal may hold with no hand in sight, and
    // last would then be empty.
    if (isReached()) return {};
    if (!isInTime) Fail("no hand shows the way at {}", Place());
    if (!Screen::Bounds().Contains(last->from)) Fail("the hand is off the screen at {}", Place());
    return last;
}

void Follower::Perform(const Gesture& gesture, const Goal& isReached) {
    if (driver_.IsPressing()) {
        driver_.MoveTo(gesture.to);
        return driver_.Release();
    }
    driver_.Wait(readingSeconds);
    driver_.Press(gesture.from);
    for (int frame = 1; frame <= DragFrames && gesture.to != gesture.from; ++frame) {
        // Zero seconds make one frame, so the goal is asked after each of the 18 steps.
        driver_.MoveTo(Lerp(gesture.from, gesture.to, static_cast<float>(frame) / DragFrames), 0);
        if (isReached()) return;
    }
    driver_.Release();
}
