/// The farm scene's flow controller: it follows the game states, keeps the offline stamp, asks for the app-open advert
/// and turns requests to see a place into camera pans.
#pragma once

#include "framework/states/GameManagerBase.h"

class GameCoreManager : public GameManagerBase<GameCoreManager> {
public:
    // What the tutorial shows while the henhouse, the food processor and the new land are built.
    Handle<Object> tfTutorialCage;
    Handle<Object> tfTutorialFactory;
    Handle<Object> tfTutorialLand;
    Handle<Object> posHarbor;
    Handle<Object> posHome;

    /// Ends a pause.
    void OnPointerDownHandle();

    void ApplicationPaused(bool isPaused) override;
    void ApplicationQuit() override;

private:
    void Created() override;
    void Enabled() override;
    void FirstFrame() override;
    void AfterFrame() override;
    void Destroyed() override;

    void OnViewLocationHomeHandle();
    void OnViewLocationHarborHandle();
    void OnViewCamTutorialHandle();
    void DelayAdFirtOpen();
    Routine KeepStampCurrent();

    void IdleGame(const StateData& data) override;
    void PauseGame(const StateData& data) override;
    void ResumeGame(const StateData& data) override;
    void WaitingGameComplete(const StateData& data) override;
    void LoadGame(const StateData& /*data*/) override {}
    void InitGame(const StateData& /*data*/) override { Announce("InitGame"); }
    void ReadyGame(const StateData& /*data*/) override { Announce("ReadyGame"); }
    void PlayGame(const StateData& /*data*/) override { Announce("PlayGame"); }
    void RestartGame(const StateData& /*data*/) override { Announce("RestartGame"); }
    void NextGame(const StateData& /*data*/) override { Announce("NextGame"); }
    void WaitingGameOver(const StateData& /*data*/) override { Announce("WaitingGameOver"); }
    void GameOver(const StateData& /*data*/) override { Announce("GameOver"); }
    void CompleteGame(const StateData& /*data*/) override { Announce("CompleteGame"); }
    void RebornContinueGame(const StateData& /*data*/) override { Announce("RebornContinueGame"); }
    void RebornCheckPointGame(const StateData& /*data*/) override { Announce("RebornCheckPointGame"); }
    static void Announce(std::string_view handler) { Log::Info("Game Core goto {}", handler); }

    float timeScaleAtPause_ = 1;
};
