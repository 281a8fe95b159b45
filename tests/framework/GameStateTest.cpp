/*
 * Drives the game's states through static calls and checks which listeners hear of a change, in
 * what order and with which values. Signal listeners write a change as text and the controller
 * logs the names of its callbacks, so a whole run compares as one list. The static calls act on
 * the manager that the fixture builds; once it is destroyed and a frame has run, Play changes
 * nothing.
 */
#include "engine/time/Time.h"
#include "framework/EnumNames.h"
#include "framework/states/GameManagerBase.h"
#include "support/EngineTest.h"

namespace {

struct Flow : GameManagerBase<Flow> {
    void IdleGame(const StateData&) override { calls.emplace_back(__func__); }
    void LoadGame(const StateData&) override { calls.emplace_back(__func__); }
    void InitGame(const StateData&) override { calls.emplace_back(__func__); }
    void PlayGame(const StateData&) override { calls.emplace_back(__func__); }
    void PauseGame(const StateData&) override { calls.emplace_back(__func__); }
    void ResumeGame(const StateData&) override { calls.emplace_back(__func__); }
    void RestartGame(const StateData&) override { calls.emplace_back(__func__); }
    void NextGame(const StateData&) override { calls.emplace_back(__func__); }
    void WaitingGameOver(const StateData&) override { calls.emplace_back(__func__); }
    void WaitingGameComplete(const StateData&) override { calls.emplace_back(__func__); }
    void RebornContinueGame(const StateData&) override { calls.emplace_back(__func__); }
    void RebornCheckPointGame(const StateData&) override { calls.emplace_back(__func__); }
    void GameOver(const StateData&) override { calls.emplace_back(__func__); }
    void CompleteGame(const StateData&) override { calls.emplace_back(__func__); }
    void ReadyGame(const StateData&) override { calls.emplace_back(__func__); }

    std::vector<std::string> calls;
};

class GameStateTest : public EngineTest {
protected:
    using States = GameStateManager;
    using Texts = std::vector<std::string>;

    Object& manager = Build([](Object& object) { object.Add<GameStateManager>(); });
    Texts heard;

    void Record() {
        // any_cast throws for data that is not an int, so a test that records has to pass an int
        // with each change it makes.
        States::OnStateChanged.Connect(&manager, [this](GameState current, GameState last, const StateData& data) {
            heard.push_back(fmt::format("{}>{} {}", NameOf(last), NameOf(current), std::any_cast<int>(data)));
        });
    }
};

TEST_F(GameStateTest, AnnouncesChangesOnlyUnlessIdleIsForced) {
    Record();
    States::LoadGame(1);
    States::LoadGame(2);
    // The repeated LoadGame is not announced, but it still moves the last state from None to
    // LoadGame.
    EXPECT_EQ(States::LastState(), GameState::LoadGame);
    States::Idle(3);
    States::Idle(4);
    States::Idle(5, true);
    EXPECT_EQ(heard, (Texts{"None>LoadGame 1", "LoadGame>Idle 3", "Idle>None 4", "None>Idle 5"}));

    manager.Destroy();
    RunFrames();
    States::Play();
    EXPECT_EQ(States::CurrentState(), GameState::None);
}

TEST_F(GameStateTest, ANestedChangeIsHeardFirstAndTheOuterKeepsItsValues) {
    States::OnStateChanged.Connect(&manager, [](GameState current, GameState, const StateData&) {
        if (current == GameState::Init) States::Ready(2);
    });
    // Connected second, so this listener hears the nested Ready before its own turn for Init
    // comes, which still carries None, Init and 1.
    Record();
    States::Init(1);
    EXPECT_EQ(heard, (Texts{"Init>Ready 2", "None>Init 1"}));
    EXPECT_EQ(States::CurrentState(), GameState::Ready);
}

TEST_F(GameStateTest, AControllerHearsFromItsFirstFrameUntilItIsDestroyed) {
    Build([](Object& object) { object.Add<Flow>(); });
    States::Init();
    RunFrames();
    using enum GameState;
    // Play after Pause arrives as ResumeGame, WaitReborn and None reach no callback, and the Init
    // sent before the first frame is missing: seven changes, five calls.
    for (const GameState state : {Ready, Play, Pause, Play, WaitReborn, None, Idle}) States::SetCurrentState(state);
    EXPECT_EQ(Flow::instance->calls, (Texts{"ReadyGame", "PlayGame", "PauseGame", "ResumeGame", "IdleGame"}));

    Flow::instance->Owner().Destroy();
    RunFrames();
    States::Play();
    EXPECT_FALSE(Flow::instance);
}

TEST_F(GameStateTest, SlowMotionComesBackFromAStandstill) {
    Flow& flow = manager.Add<Flow>();
    // The times add up to 2 seconds, between the checks at 1 and 2.1. The way back cannot depend
    // on scaled time, which stands still at scale 0.
    flow.DOSlowMotion(0, 0.5f, [&flow] { flow.DOStopSlowMotion(0.5f, 1); });
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    RunSeconds(1.1);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
