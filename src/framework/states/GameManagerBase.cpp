/*
 * Passes each announced state to the handler that a derived controller provides, and eases the
 * time scale. Subscribing waits for the first frame, so a change announced earlier is not heard
 * here. A handler runs inside the setter that changed the state; one that sets a state itself is
 * still running while the next handler is called.
 */
#include "framework/states/GameManagerBase.h"

#include "engine/device/Screen.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int FramesPerSecond = 60;

}  // namespace

void FlowController::Created() {
    Screen::Get().verticalSync = false;
    Screen::Get().targetFrameRate = FramesPerSecond;
}

void FlowController::FirstFrame() { GameStateManager::OnStateChanged.Connect(this, &FlowController::Dispatch); }

void FlowController::Dispatch(GameState current, GameState last, const StateData& data) {
    switch (current) {
        case GameState::LoadMain: return LoadMain(data);
        case GameState::Idle: return IdleGame(data);
        case GameState::LoadGame: return LoadGame(data);
        case GameState::Init: return InitGame(data);
        case GameState::Ready: return ReadyGame(data);
        // Only the state just before counts: Pause, Play resumes, while Pause, InShop, Play calls
        // `PlayGame`.
        case GameState::Play: return last == GameState::Pause ? ResumeGame(data) : PlayGame(data);
        case GameState::Pause: return PauseGame(data);
        case GameState::RebornContinue: return RebornContinueGame(data);
        case GameState::RebornCheckPoint: return RebornCheckPointGame(data);
        case GameState::WaitGameOver: return WaitingGameOver(data);
        case GameState::GameOver: return GameOver(data);
        case GameState::WaitComplete: return WaitingGameComplete(data);
        case GameState::Complete: return CompleteGame(data);
        case GameState::Restart: return RestartGame(data);
        case GameState::Next: return NextGame(data);
        case GameState::Tutorial: return TutotialGame(data);
        case GameState::InShop: return GoToShop(data);
        case GameState::WaveInit: return GoToInitWave(data);
        case GameState::Voting: return GoToVoting(data);
        case GameState::Finishing: return GoToFinishing(data);
        // Nothing is called for these, so the step through `None` that a forced `Idle` makes
        // reaches no handler.
        case GameState::None:
        case GameState::WaitReborn: return;
    }
}

void FlowController::DOSlowMotion(float endValue, float timeAnimation, Action actionOnDone) {
    // Starts at 1 whatever the scale is now, whereas `DOStopSlowMotion` starts from the current
    // one.
    Tweens::Value(*this, 1, endValue, timeAnimation, Time::SetScale)
        .SetEase(Ease::OutCubic)
        .SetUnscaled()
        .OnComplete(std::move(actionOnDone));
}

void FlowController::DOStopSlowMotion(float timeAnimation, float timeDelay, Action actionOnDone) {
    // Runs in real time, as a tween slowed by the very scale it changes would stretch, and at
    // scale 0 never end.
    Tweens::To(*this, &Time::Scale, &Time::SetScale, 1.f, timeAnimation)
        .SetDelay(timeDelay)
        .SetEase(Ease::OutCubic)
        .SetUnscaled()
        .OnComplete(std::move(actionOnDone));
}
