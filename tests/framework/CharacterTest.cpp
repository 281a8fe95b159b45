/*
 * Plays a character's state machine, animator and joystick through engine frames and checks the
 * events that they send. Observer listens from the start of a test and turns the events into marks
 * in one string, so a single comparison proves both which events came and in what order. The tests
 * choose frame lengths and running times by hand, because the expected marks depend on how much
 * time has passed.
 */
#include "framework/character/Character.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/character/AnimationStateMachine.h"
#include "framework/character/InputManager.h"
#include "framework/states/GameStateManager.h"
#include "support/EngineTest.h"

namespace {

struct Observer : GameComponent {
    void Enabled() override {
        Listen(EventID::OnFSMStateEnter, &Observer::Entered);
        Listen(EventID::OnFSMStateExit, &Observer::Left);
        Listen(EventID::OnFSMStateUpdate, &Observer::Updated);
        Listen(EventID::OnAnimatorTrigger, &Observer::Animated);
    }
    void Entered(CharacterFinitState*) { story += "<"; }
    void Left(CharacterFinitState*) { story += ">"; }
    void Updated(const MessageFSMUpdate& update) { story += fmt::format("{} ", update.process); }
    // The state's number picks the mark: 0 gives <, 1 gives > and 2 gives !. A state added to the
    // enum needs a mark here, as the index isn't checked.
    void Animated(const MessageAnimator& message) { story += "<>!"[static_cast<int>(message.state)]; }

    std::string story;
};

class CharacterTest : public EngineTest {
protected:
    static Character& BuildCharacter() {
        return Build([](Object& root) {
                   for (const char* part : {"shadow", "body", "lid"}) root.AddChild(part);
                   root.Add<Animator>("gift");
                   root.Add<Character>();
               })
            .Get<Character>();
    }

    // Made with the fixture, before a test builds its character, so the first state entry is heard
    // too.
    Observer& observer = World::ActiveScene().AddChild("Observer").Add<Observer>();
};

// A frame of 0.25 s is half of the 0.5 s total, so progress is reported as 0 and 0.5; at full time
// OnDone runs and no 1 is reported. It swaps the state from within the timer's own run, and the
// exit mark comes before the next entry.
TEST_F(CharacterTest, ATimedStateReportsProgressAndMayReplaceItself) {
    Character& character = BuildCharacter();
    auto timer = std::make_shared<TimerFiniteState>(character);
    timer->totalTime = 0.5f;
    timer->OnDone = [&character] { character.fsm.ChangeState(std::make_shared<VictoryFiniteState>(character)); };
    character.fsm.Initialize(std::move(timer));
    for (int frame = 0; frame < 4; ++frame) engine->RunFrame(0.25);
    EXPECT_EQ(observer.story, "<0 0.5 ><");
    EXPECT_TRUE(character.anim->GetBool("Victory"));
    // Null leaves the machine without a next state, yet the old one still gets its exit, which
    // clears the flag.
    character.fsm.ChangeState(nullptr);
    EXPECT_FALSE(character.anim->GetBool("Victory"));
}

TEST_F(CharacterTest, ANewDelayedCallReplacesTheOldAndAnAnimatorIsRequired) {
    Character& character = BuildCharacter();
    character.DelayCall(0.01f, [this] { observer.story += "old"; });
    character.DelayCall(0, [this] { observer.story += "new"; });
    // Even a delay of 0 waits: nothing has run after one frame.
    RunFrames();
    EXPECT_EQ(observer.story, "");
    RunFrames();
    EXPECT_EQ(observer.story, "new");

    Build([](Object& root) { root.Add<Character>(); }, "Ghost");
    EXPECT_TRUE(TakeErrors().at(0).ends_with("Ghost => Animator is not exist!!!"));
}

TEST_F(CharacterTest, AnAnimatorStateTriggersOnceInEachVisit) {
    Animator& animator = *BuildCharacter().anim;
    auto behaviour = std::make_unique<AnimationStateMachine>();
    behaviour->triggerAt = 0.25f;
    animator.AddBehaviour("idle", std::move(behaviour));
    RunFrames();
    for (const double seconds : {1.0, 0.2, 1.0}) {
        // The visit of 0.2 s ends before the trigger point, hence the middle pair without a mark
        // between. The third visit fires again, so the trigger is armed anew on entry.
        animator.Play("idle");
        RunSeconds(seconds);
        animator.Play("wiggle");
    }
    EXPECT_EQ(observer.story, "<!><><!>");
}

TEST_F(CharacterTest, TheJoystickFollowsADragWithinItsReachOnlyInPlay) {
    Build([](Object& root) { root.Add<Camera>(); });
    Build([](Object& root) {
        root.Add<GameStateManager>();
        root.Add<Canvas>();
        InputManager& joystick = root.Add<InputManager>();
        joystick.anchorImage = root.AddChild("anchorImage").Add<Image>();
        joystick.pointImage = root.AddChild("pointImage").Add<Image>();
        joystick.minSpeed = 0.2f;
    });
    InputManager::OnTapHandle.Connect(&observer, [this] { observer.story += "tap"; });
    Tap({300, 300});
    Press({640, 360});
    MoveTo({640, 700});
    EXPECT_FALSE(InputManager::IsMoving());

    GameStateManager::Play();
    // The press from before Play still counts as the start of the drag. Five pixels from it are
    // too little for minSpeed.
    MoveTo({645, 360});
    EXPECT_FALSE(InputManager::IsMoving());
    MoveTo({640, 700});
    EXPECT_TRUE(InputManager::IsMoving());
    // The drag of 340 pixels goes far beyond the reach, so direction and knob both stop at 1.5.
    // The screen's vertical becomes z in the direction but stays y for the image.
    EXPECT_NEAR(InputManager::Director().z, 1.5, 1e-3);
    EXPECT_NEAR(InputManager::instance->pointImage->Rect().WorldPosition().y, 1.5, 1e-3);
    Release();
    EXPECT_EQ(InputManager::Speed(), 0);
    EXPECT_EQ(InputManager::instance->pointImage->color.a, 0);

    Tap({40, 40});
    Tap({40, 300});
    // Three taps were made, the first of them before Play, and one was reported.
    EXPECT_EQ(observer.story, "tap");
}

}  // namespace
