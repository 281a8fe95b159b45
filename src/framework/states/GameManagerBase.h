/// The base of the flow controllers: it turns each announced game state into a call of one handler.
#pragma once

#include "framework/GameComponent.h"
#include "framework/states/GameStateManager.h"

/// What `GameManagerBase` does for every kind of controller.
class FlowController : public GameComponent {
public:
    static constexpr std::string_view GameTweenId = "GAME_TWEEN_ID";

    // These ease the time scale, in real seconds.
    void DOSlowMotion(float endValue, float timeAnimation, Action actionOnDone = {});
    void DOStopSlowMotion(float timeAnimation, float timeDelay, Action actionOnDone = {});

protected:
    // An override of either calls the base first.
    void Created() override;
    void FirstFrame() override;

    virtual void IdleGame(const StateData& data) = 0;
    virtual void LoadGame(const StateData& data) = 0;
    virtual void InitGame(const StateData& data) = 0;
    virtual void PlayGame(const StateData& data) = 0;
    virtual void PauseGame(const StateData& data) = 0;
    virtual void ResumeGame(const StateData& data) = 0;
    virtual void RestartGame(const StateData& data) = 0;
    virtual void NextGame(const StateData& data) = 0;
    virtual void WaitingGameOver(const StateData& data) = 0;
    virtual void WaitingGameComplete(const StateData& data) = 0;
    virtual void RebornContinueGame(const StateData& data) = 0;
    virtual void RebornCheckPointGame(const StateData& data) = 0;
    virtual void GameOver(const StateData& data) = 0;
    virtual void CompleteGame(const StateData& data) = 0;
    virtual void ReadyGame(const StateData& data) = 0;

    virtual void LoadMain(const StateData& /*data*/) {}
    virtual void TutotialGame(const StateData& /*data*/) {}
    virtual void GoToShop(const StateData& /*data*/) {}
    virtual void GoToInitWave(const StateData& /*data*/) {}
    virtual void GoToVoting(const StateData& /*data*/) {}
    virtual void GoToFinishing(const StateData& /*data*/) {}

private:
    void Dispatch(GameState current, GameState last, const StateData& data);
};

template <class T>
class GameManagerBase : public FlowController {
public:
    static inline Handle<T> instance;

protected:
    void Created() override {
        instance = static_cast<T*>(this);
        FlowController::Created();
    }
};
