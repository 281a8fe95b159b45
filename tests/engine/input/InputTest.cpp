/*
 * Feeds raw touch, mouse, wheel and key events to the input and checks what each following frame
 * reports. Events wait in a queue until a frame takes them, and a press or release may hold back
 * the later ones, so that quick strokes are not lost between two frames.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    Input& input = Input::Get();
};

TEST_F(InputTest, TapsInsideOneFrameAreEachSeenWhereTheyWere) {
    // Both taps are queued before any frame runs; they then take four frames, one for each press
    // and each release.
    for (const Vec2& place : {Vec2{10, 10}, Vec2{90, 90}}) {
        input.OnDown(0, place);
        input.OnUp(0, place + 1.f);
    }
    for (const Vec2& place : {Vec2{10, 10}, Vec2{90, 90}}) {
        RunFrames();
        EXPECT_TRUE(Input::PointerPressed() && !Input::PointerReleased());
        EXPECT_EQ(Input::Pointer(), place);
        RunFrames();
        EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
        EXPECT_EQ(Input::Pointer(), place + 1.f);
    }
}

TEST_F(InputTest, ThePointerPathHoldsEveryPlaceOfTheFrameInOrder) {
    input.OnDown(0, {10, 10});
    input.OnMove(0, {50, 10});
    RunFrames();
    // The press ends this frame's share of the queue, so the move to (50, 10) opens the next
    // frame's path.
    EXPECT_THAT(Input::PointerPath(), ElementsAre(Vec2(10, 10)));
    input.OnMove(0, {50, 90});
    input.OnMove(0, {10, 90});
    RunFrames();
    EXPECT_THAT(Input::PointerPath(), ElementsAre(Vec2(50, 10), Vec2(50, 90), Vec2(10, 90)));
    RunFrames();
    // A frame without events still has the last place in its path.
    EXPECT_THAT(Input::PointerPath(), ElementsAre(Vec2(10, 90)));
    input.OnMove(0, {30, 30});
    input.OnUp(0, {20, 20});
    RunFrames();
    EXPECT_THAT(Input::PointerPath(), ElementsAre(Vec2(30, 30), Vec2(20, 20)));
    // The mouse without its button is a pointer too.
    input.OnMove(Input::Mouse, {70, 70});
    RunFrames();
    EXPECT_THAT(Input::PointerPath(), ElementsAre(Vec2(70, 70)));
}

TEST_F(InputTest, ASecondFingerNeverBecomesThePointer) {
    input.OnDown(0, {10, 10});
    RunFrames();
    input.OnDown(1, {50, 50});
    RunFrames();
    EXPECT_FALSE(Input::PointerPressed());
    input.OnUp(0, {10, 10});
    // The second finger is still down, yet it does not take over when the first one lifts.
    RunFrames(2);
    EXPECT_FALSE(Input::PointerHeld());
    input.OnUp(1, {60, 60});
    RunFrames();
    EXPECT_FALSE(Input::PointerReleased());
    EXPECT_EQ(Input::Pointer(), Vec2(10, 10));
}

TEST_F(InputTest, TwoFingersAndTheWheelPinchForOneFrame) {
    input.OnDown(0, {100, 100});
    input.OnDown(1, {200, 100});
    RunFrames();
    EXPECT_EQ(Input::Pinch(), 1);
    input.OnMove(1, {300, 100});
    RunFrames();
    // The spread grows from 100 to 200, a factor of 2 for this frame alone; 1 means no change.
    EXPECT_FLOAT_EQ(Input::Pinch(), 2);
    EXPECT_EQ(Input::PinchCentre(), Vec2(200, 100));
    input.OnWheel(-1);
    RunFrames();
    EXPECT_LT(Input::Pinch(), 1);
    RunFrames();
    EXPECT_EQ(Input::Pinch(), 1);
}

TEST_F(InputTest, AKeyStrokeInsideOneFrameIsPressedAndReleasedOnce) {
    input.OnKey("H", true);
    input.OnKey("H", false);
    int presses = 0;
    int releases = 0;
    // Six frames are more than the stroke needs, so a repeated press or release would be counted
    // too.
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        presses += Input::KeyPressed("H");
        releases += Input::KeyReleased("H");
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

}  // namespace
