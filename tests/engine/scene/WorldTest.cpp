/*
 * Runs small worlds frame by frame and checks when components, routines, delayed calls and scenes
 * get their turn, and when they end. Recorders and routines note their calls in one list that the
 * fixture shares with them, so a test reads the order across several objects from a single
 * sequence. Tests build objects, run frames or seconds, then take the list and compare it; other
 * tests count calls, or compare places and handles instead.
 */
#include <gmock/gmock.h>

#include "engine/time/Time.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Calls = std::vector<std::string>;

class Recorder : public Component {
public:
    explicit Recorder(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}

    // Runs after the update is noted, so an action that throws still leaves its "update" in the
    // list.
    Action onUpdate;

private:
    void Created() override { calls_->emplace_back("created"); }
    void Enabled() override { calls_->emplace_back("enabled"); }
    void FirstFrame() override { calls_->emplace_back("first"); }
    void Update() override {
        calls_->emplace_back("update");
        if (onUpdate) onUpdate();
    }
    void AfterFrame() override { calls_->emplace_back("after"); }
    void Disabled() override { calls_->emplace_back("disabled"); }
    void Destroyed() override { calls_->emplace_back("destroyed"); }

    std::shared_ptr<Calls> calls_;
};

// Both parameters are taken by value, so they live in the coroutine's own frame and outlast the
// temporaries that the callers pass. The wait comes first, so the call is not made before one wait
// has ended.
Routine EveryFrame(Wait wait, Action call) {
    for (;;) {
        co_await wait;
        call();
    }
}

class WorldTest : public EngineTest {
protected:
    Recorder& AddRecorder() {
        return Build([this](Object& root) { root.Add<Recorder>(calls_); }).Get<Recorder>();
    }
    void Note(std::string call) { calls_->push_back(std::move(call)); }
    // Leaves an empty list behind, so a later check sees only the calls made since this one.
    Calls TakeCalls() { return std::exchange(*calls_, {}); }

private:
    std::shared_ptr<Calls> calls_ = std::make_shared<Calls>();
};

TEST_F(WorldTest, CallsComeInTheOrderOfTheFrame) {
    Recorder& recorder = AddRecorder();
    // Started before the other routine, yet "end" comes after "routine" and "after": the kind of
    // wait sets the place in the frame, not the order of starting.
    recorder.StartRoutine(EveryFrame(EndOfFrame(), [this] { Note("end"); }));
    recorder.StartRoutine(EveryFrame(NextFrame(), [this] { Note("routine"); }));
    // Destroying in the middle of the frame does not cut it short: the routine, "after" and "end"
    // still come before "disabled" and "destroyed". The second frame must add nothing.
    recorder.onUpdate = [&] { recorder.Owner().Destroy(); };
    const Handle<Recorder> handle = recorder;
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("created", "enabled", "first", "update", "routine", "after", "end", "disabled",
                                         "destroyed"));
    EXPECT_FALSE(handle);
}

TEST_F(WorldTest, TheFirstFrameCallWaitsUntilTheComponentIsEnabledAndComesOnce) {
    Recorder& recorder = AddRecorder();
    recorder.SetEnabled(false);
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("created", "enabled", "disabled"));
    // On, off and on again with no frame between: each switch is told at once, while "first" waits
    // for the frame and comes a single time.
    for (const bool isEnabled : {true, false, true}) recorder.SetEnabled(isEnabled);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("enabled", "disabled", "enabled", "first", "update", "after"));
}

/// Counts its per-frame calls, and takes itself off their list after each.
struct Sleeper : Component {
    int updates = 0;

    using Component::ResumeUpdates;
    void Update() override {
        ++updates;
        PauseUpdates();
    }
};

/// Wakes the sleeper in its own per-frame call, which comes before the sleeper's.
struct Waker : Component {
    Handle<Sleeper> sleeper;
    bool isDue = false;

    void Update() override {
        if (std::exchange(isDue, false)) sleeper->ResumeUpdates();
    }
};

TEST_F(WorldTest, APausedUpdateStaysOffItsListUntilResumedAndThenComesInThatSameFrameOnce) {
    // Built before the sleeper, so that its Update comes earlier in the frame and the wake-up
    // still counts for that frame.
    Waker& waker = Build([](Object& root) { root.Add<Waker>(); }).Get<Waker>();
    Sleeper& sleeper = Build([](Object& root) { root.Add<Sleeper>(); }).Get<Sleeper>();
    waker.sleeper = sleeper;
    RunFrames(3);
    EXPECT_EQ(sleeper.updates, 1);

    waker.isDue = true;
    RunFrames();
    EXPECT_EQ(sleeper.updates, 2);
    // Twice in one frame, and off and on again: still one call.
    sleeper.ResumeUpdates();
    sleeper.ResumeUpdates();
    sleeper.SetEnabled(false);
    sleeper.SetEnabled(true);
    // The first frame makes the one call that brings the count from 2 to 3; the second shows that
    // the sleeper has paused itself again.
    RunFrames(2);
    EXPECT_EQ(sleeper.updates, 3);
}

TEST_F(WorldTest, AnErrorIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    AddRecorder().onUpdate = [] { Handle<Object>()->SetActive(true); };
    AddRecorder();
    RunFrames();
    // The failing recorder notes its update before it throws, so a count of 2 means that the other
    // recorder was still updated in that frame.
    EXPECT_EQ(std::ranges::count(TakeCalls(), "update"), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Recorder on Persistent/Object: an empty handle")));
}

TEST_F(WorldTest, DestroyingAParentAndItsChildInOneFrameEndsEachOnce) {
    Recorder& parent = AddRecorder();
    Recorder& child = AddRecorder();
    child.Owner().SetParent(&parent.Owner());
    child.CallAfter(0.1f, [this] { Note("late"); });
    TakeCalls();
    // Switches off both recorders, the child through its parent, so the destroying that follows
    // must not tell either "disabled" again.
    parent.Owner().SetActive(false);
    parent.Owner().Destroy();
    child.Owner().Destroy();
    child.Remove();
    // Well past the 0.1 seconds of the delayed call, so "late" would be in the list if the call
    // had outlived its component.
    RunSeconds(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("disabled", "disabled", "destroyed", "destroyed"));
}

TEST_F(WorldTest, ARoutineThatDeactivatesItsObjectStopsAtItsNextWaitButADelayedCallStillComes) {
    Component& component = Build([](Object& root) { root.Add<Component>(); }).Get<Component>();
    component.CallAfter(1, [this] { Note("delayed"); });
    component.StartRoutine(EveryFrame(NextFrame(), [&] {
        // Switching back on at once does not save the routine: a whole second of frames gives a
        // single "routine".
        component.Owner().SetActive(false);
        component.Owner().SetActive(true);
        Note("routine");
    }));
    RunSeconds(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("routine", "delayed"));
}

TEST_F(WorldTest, SixHundredOneSecondWaitsTakeSixHundredSecondsAtAnyFrameRate) {
    // Lateness must not add up. At 0.037 a second is over after 28 frames, or 1.036 seconds, so
    // waits counted from the frame that ended the last one would take 621.6 seconds in all. At
    // 2.5, several waits have to end within one frame.
    for (const double frame : {1.0 / 144, 1.0 / 60, 0.037, 2.5}) {
        int ticks = 0;
        Object& object = Build([](Object&) {});
        object.Add<Component>().StartRoutine(EveryFrame(Seconds(1), [&ticks] { ++ticks; }));
        const double start = Time::Now();
        while (ticks < 600) engine->RunFrame(frame);
        EXPECT_NEAR(Time::Now() - start, 600, frame + 1e-4);
        // Stops the routine, which holds a reference to this pass's ticks and would otherwise go
        // on counting in a variable that is gone.
        object.SetActive(false);
    }
}

Routine Inner(bool fails) {
    co_await Seconds(0.5);
    if (fails) Fail("inner failed");
}

Routine Outer(Action onDone) {
    co_await Inner(false);
    onDone();
    // The error leaves through this wait, so the second onDone is not reached and "done" is noted
    // once.
    co_await Inner(true);
    onDone();
}

TEST_F(WorldTest, ASubRoutineRunsToItsEndAndItsErrorEndsTheCaller) {
    Build([](Object&) {}).Add<Component>().StartRoutine(Outer([this] { Note("done"); }));
    // Still short of the half second that Inner waits, so nothing is done yet.
    RunFrames(29);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("done"));
    EXPECT_THAT(TakeErrors(), ElementsAre("inner failed"));
}

TEST_F(WorldTest, ReparentingCanKeepThePlaceInTheWorld) {
    Object& parent = World::ActiveScene().AddChild("parent", {3, 1});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({-2, 2});
    Object& child = World::ActiveScene().AddChild("child", {5, 5});
    const Object& tip = child.AddChild("tip", {1, 0.5f});
    child.SetParent(&parent, Object::Keep::WorldPlace);
    // The child stood at {5, 5}, unturned and unscaled, so its tip is at {5 + 1, 5 + 0.5}. It must
    // stay there under a parent that is turned, mirrored and twice the size.
    EXPECT_TRUE(Near(tip.Position(), {6, 5.5f}));
    parent.SetLocalPosition({4, 1});
    EXPECT_TRUE(Near(tip.Position(), {7, 5.5f}));
    // A parent under its own child would close the tree into a loop.
    EXPECT_THROW(parent.SetParent(&child), std::runtime_error);
}

TEST_F(WorldTest, UnloadingASceneTakesTheObjectsThatWereCreatedInIt) {
    for (const char* name : {"Base", "Content"}) {
        World::RegisterScene({name, [](Object&) {}});
        World::LoadScene(name);
    }
    // Scenes count from 0 in the order of loading, so this is "Content", and the object built next
    // belongs to it.
    World::SetActiveScene(1);
    const Handle<Object> object = Build([](Object&) {});
    World::UnloadScene(1);
    RunFrames();
    EXPECT_FALSE(object);
    EXPECT_EQ(World::SceneCount(), 1);
    EXPECT_EQ(World::ActiveScene().name, "Base");
}

}  // namespace
