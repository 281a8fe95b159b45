/*
 * Steers a camera by simulated fingers and wheel and checks where it ends up. A drag moves the
 * view with the finger, a release may let it glide on, and zooming keeps its centre in place, all
 * within the bounds. Three static switches decide whether it may move at all.
 */
#include "engine/input/TouchCamera.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

class TouchCameraTest : public EngineTest {
protected:
    TouchCameraTest() {
        Build([this](Object& root) {
            camera = root.Add<Camera>();
            touch = root.Add<TouchCamera>();
            touch->bounds = {{-30, -20}, {30, 20}};
        });
        // The switches are static and outlive each test, so they are cleared both before and after
        // it.
        FreeSwitches();
        RunFrames();
    }
    ~TouchCameraTest() override { FreeSwitches(); }

    static void FreeSwitches() { TouchCamera::LockCam = TouchCamera::isZoomCam = TouchCamera::isMoveObject = false; }
    Vec2 Centre() const { return camera->Owner().Position(); }

    void Swipe(Vec2 from, Vec2 to) {
        Press(from);
        // Ten steps make a drag with a speed of its own; the last one lands exactly on the end
        // point.
        for (int step = 1; step <= 10; ++step) MoveTo(Lerp(from, to, static_cast<float>(step) / 10));
    }

    Handle<Camera> camera;
    Handle<TouchCamera> touch;
};

TEST_F(TouchCameraTest, TheGroundStaysUnderTheFingerAndGlidesOnAfterAFlick) {
    const Vec2 grabbed = camera->ScreenToWorld({700, 300});
    Swipe({700, 300}, {500, 400});
    EXPECT_LT(Distance(camera->ScreenToWorld({500, 400}), grabbed), 0.01f);

    Release();
    const Vec2 released = Centre();
    RunSeconds(3);
    const Vec2 rested = Centre();
    EXPECT_GT(rested.x, released.x + 1);
    RunSeconds(1);
    // Exact equality, because the glide must come to a full stop and not creep on.
    EXPECT_EQ(Centre(), rested);
}

TEST_F(TouchCameraTest, AWobblingTapAndAFingerThatRestsDoNotThrowTheView) {
    Swipe({700, 300}, {704, 302});
    Release();
    RunSeconds(1);
    EXPECT_EQ(Centre(), Vec2{});

    Swipe({700, 300}, {500, 300});
    // Resting for half a second uses up the speed of the swipe, so the release starts no glide.
    RunSeconds(0.5);
    const Vec2 held = Centre();
    Release();
    RunSeconds(1);
    EXPECT_LT(Distance(Centre(), held), 0.01f);
}

TEST_F(TouchCameraTest, TheWheelZoomsAboutThePointerAndNoGestureShowsWhatIsOutOfBounds) {
    MoveTo({900, 500});
    const Vec2 pointed = PointerInWorld();
    Input::Get().OnWheel(50);
    RunSeconds(2);
    EXPECT_NEAR(camera->size, touch->minSize, 0.01f);
    EXPECT_LT(Distance(PointerInWorld(), pointed), 0.01f);

    // A jump far outside, a full zoom out and a long swipe all push against the bounds at once.
    touch->JumpTo({100, -100});
    Input::Get().OnWheel(-50);
    Swipe({1200, 50}, {100, 700});
    Release();
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        const Box allowed = touch->bounds.Grown(Vec2{0.001f});
        // Joining the view to the allowed box leaves it unchanged only if the view lies wholly
        // inside; the margin of 0.001 absorbs rounding.
        ASSERT_EQ(allowed.Joined(camera->View()), allowed);
    }
    EXPECT_NEAR(camera->size, touch->maxSize, 0.01f);
}

TEST_F(TouchCameraTest, TwoFingersZoomByHowFarTheySpread) {
    Input& input = Input::Get();
    input.OnDown(0, {540, 360});
    input.OnDown(1, {740, 360});
    RunFrames(2);
    input.OnMove(0, {515, 360});
    input.OnMove(1, {765, 360});
    RunFrames(2);
    input.OnUp(0, {515, 360});
    RunFrames(2);
    // The spread grows from 200 to 250 pixels, so the size shrinks by 1.25, from 5 to 4. Both
    // fingers move equally, so the centre stays.
    EXPECT_NEAR(camera->size, 5 / 1.25f, 0.01f);
    EXPECT_LT(Length(Centre()), 0.01f);
}

TEST_F(TouchCameraTest, TheSwitchesDecideWhetherItMoves) {
    const struct {
        // In the last case moving is allowed although the other two switches are set.
        bool lock, zoom, moveObject, moves;
    } cases[]{{true, false, false, false}, {false, true, false, false}, {true, true, true, true}};
    for (const auto& switches : cases) {
        touch->JumpTo({});
        TouchCamera::LockCam = switches.lock;
        TouchCamera::isZoomCam = switches.zoom;
        TouchCamera::isMoveObject = switches.moveObject;
        Swipe({700, 300}, {500, 300});
        Release();
        RunFrames();
        EXPECT_EQ(Centre() != Vec2{}, switches.moves);
    }

    // A lock ends the glide for good.
    FreeSwitches();
    // The last case above ended in a release that may still be gliding; locking for one frame must
    // end that, not merely suspend it.
    TouchCamera::LockCam = true;
    RunFrames();
    const Vec2 locked = Centre();
    TouchCamera::LockCam = false;
    RunSeconds(1);
    EXPECT_LT(Distance(Centre(), locked), 0.01f);
}

}  // namespace
