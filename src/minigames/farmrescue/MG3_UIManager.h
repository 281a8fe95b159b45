/// The screen of the in-farm host: the counters, the level bar, and the win and loss panels.
#pragma once

#include "framework/GameComponent.h"

class Label;
class Slider;

class MG3_UIManager : public GameComponent {
public:
    Handle<Label> txtCoinMain;
    Handle<Label> txtDiamondMain;
    Handle<Object> uiWin;
    Handle<Object> uiLost;
    Handle<Label> txtCoinWin;
    Handle<Label> txtDiamondWin;
    Handle<Label> txtLevelCurrent;
    Handle<Label> txtLevelNext;
    Handle<Slider> slider;

    /// Pays for the win, if there is one, and goes on to the level that the player has reached.
    void Btn_Home_Click();
    void Btn_Replay_Click();

private:
    void Enabled() override;

    void OnShowMinigameInFarmHandle(bool isShown);
    void OnProgressHandle(float progress);
    void OnGameWinHandle();
    void OnGameLostHandle();
    void OnReplayHandle();
    void HidePanels();

    /// The level on screen has been won, and Home has not shown its prize yet.
    bool isRewardDue_ = false;
};
