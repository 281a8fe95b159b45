/// Holds the game's global phase and announces each change of it, before the setter returns.
#pragma once

#include "engine/scene/Component.h"
#include "framework/states/StateSignal.h"

class GameStateManager : public Component {
public:
    static inline Handle<GameStateManager> instance;
    static inline StateSignal OnStateChanged;
    /// The application is in the background.
    static inline bool isBusy = false;

    /// `None` without a manager.
    static GameState CurrentState() { return instance ? instance->current_ : GameState::None; }
    static GameState LastState() { return instance->lastState_; }
    /// Announces with the data of the last setter call. The state that already holds is not announced again.
    static void SetCurrentState(GameState state);

    /// With `force` it goes through `None`, so that `Idle` is announced even when it already holds.
    static void Idle(StateData data = {}, bool force = false);
    static void None(StateData data = {}) { Enter(GameState::None, std::move(data)); }
    static void LoadMain(StateData data = {}) { Enter(GameState::LoadMain, std::move(data)); }
    static void LoadGame(StateData data = {}) { Enter(GameState::LoadGame, std::move(data)); }
    static void Init(StateData data = {}) { Enter(GameState::Init, std::move(data)); }
    static void Ready(StateData data = {}) { Enter(GameState::Ready, std::move(data)); }
    static void Play(StateData data = {}) { Enter(GameState::Play, std::move(data)); }
    static void Pause(StateData data = {}) { Enter(GameState::Pause, std::move(data)); }
    static void Restart(StateData data = {}) { Enter(GameState::Restart, std::move(data)); }
    static void RebornCheckPoint(StateData data = {}) { Enter(GameState::RebornCheckPoint, std::move(data)); }
    static void RebornContinue(StateData data = {}) { Enter(GameState::RebornContinue, std::move(data)); }
    static void WaitGameOver(StateData data = {}) { Enter(GameState::WaitGameOver, std::move(data)); }
    static void GameOver(StateData data = {}) { Enter(GameState::GameOver, std::move(data)); }
    static void WaitComplete(StateData data = {}) { Enter(GameState::WaitComplete, std::move(data)); }
    static void Complete(StateData data = {}) { Enter(GameState::Complete, std::move(data)); }
    static void Next(StateData data = {}) { Enter(GameState::Next, std::move(data)); }
    static void Tutorial(StateData data = {}) { Enter(GameState::Tutorial, std::move(data)); }
    static void Shop(StateData data = {}) { Enter(GameState::InShop, std::move(data)); }
    static void InitWave(StateData data = {}) { Enter(GameState::WaveInit, std::move(data)); }
    static void Voting(StateData data = {}) { Enter(GameState::Voting, std::move(data)); }
    static void Finishing(StateData data = {}) { Enter(GameState::Finishing, std::move(data)); }

    void ApplicationPaused(bool isPaused) override { isBusy = isPaused; }

private:
    void Created() override { instance = this; }

    static void Enter(GameState state, StateData data);

    static inline StateData stateChangedData_;
    GameState current_ = GameState::None;
    GameState lastState_ = GameState::None;
};
