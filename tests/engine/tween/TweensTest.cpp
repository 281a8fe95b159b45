/*
 * Runs tweens, sequences and a waypoint path on an empty object and checks where it ends up. Each
 * test starts a motion, lets frames or seconds pass, then reads the position or completions, which
 * the shared count callback raises, so a missing or repeated callback shows as a wrong total.
 */
#include "engine/tween/Tweens.h"

#include "engine/time/Time.h"
#include "engine/tween/WaypointPath.h"
#include "support/EngineTest.h"

namespace {

class TweensTest : public EngineTest {
protected:
    Object& object = Build([](Object&) {});
    int completions = 0;
    Action count = [this] { ++completions; };
};

TEST_F(TweensTest, ADelayedTweenStartsFromWhereTheObjectIsThenAndEndsExactly) {
    // Sixty frames make one second, so at the first check half of the movement is done: 2 + (10 -
    // 2) / 2 = 6.
    Tweens::Move(object, {0.3f, 10}, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(count);
    RunFrames(10);
    object.SetPosition({0, 2});
    RunFrames(50);
    EXPECT_NEAR(object.Position().y, 6, 1e-3);
    RunFrames(30);
    EXPECT_EQ(object.Position(), Vec2(0.3f, 10));
    RunFrames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, KillingSkipsTheCallbackCompletingRunsItAndADeadTargetOrIdEndsTheTween) {
    Tweens::Move(object, {1, 0}, 1).OnComplete(count);
    Tweens::Kill(object);
    Tweens::Move(object, {2, 0}, 1).SetDelay(5).OnComplete(count);
    Tweens::Complete(object);
    EXPECT_EQ(object.Position().x, 2);

    Object& other = Build([](Object&) {});
    Tweens::Move(other, {3, 0}, 1).OnComplete(count);
    // This tween moves the living object, but its id is other, so destroying other must end it
    // too, without the callback.
    Tweens::Move(object, {3, 0}, 1).SetId(other).OnComplete(count);
    other.Destroy();
    RunSeconds(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetScale(0);
    Tweens::Delay(object, 0.1f, count);
    Tweens::Delay(object, 0.1f, count).SetUnscaled();
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, ASequenceRunsWhatIsAppendedFromItsOwnCallbackAndTakesItsStepsWithItWhenKilled) {
    const Handle<Sequence> sequence = Tweens::StartSequence(object);
    sequence->Append(Tweens::Move(object, {1, 0}, 1).OnComplete([&] {
        sequence->Append(Tweens::Move(object, {1, 4}, 1).SetEase(Ease::Linear)).Append(Tweens::Delay(object, 0, count));
    }));
    RunSeconds(1.5);
    sequence->Kill();
    RunSeconds(2);
    EXPECT_TRUE(Near(object.Position(), {1, 2}));
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, APathIsTravelledAtOneSpeedBothWays) {
    auto& path = object.Add<WaypointPath>();
    path.waypoints = {{0, 0}, {3, 0}, {3, 1}};
    path.duration = 4;
    path.reachedStart.Connect(nullptr, count);
    path.JumpToEnd();
    path.PlayBackwards();
    // The path is 3 + 1 = 4 long and takes 4 seconds, so two seconds back from the end cover the
    // short leg and one unit of the long one.
    RunSeconds(2);
    EXPECT_NEAR(Distance(object.Position(), {2, 0}), 0, 1e-2);
    RunSeconds(3);
    EXPECT_EQ(object.Position(), Vec2(0, 0));
    EXPECT_EQ(completions, 1);
}

}  // namespace
