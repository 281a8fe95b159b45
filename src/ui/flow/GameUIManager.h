/// The flow controller of the UI. It boots the game and follows its states between the farm and the mini-games, and it
/// opens the panel that a tap or an event asks for (GameUIManagerRouter.cpp).
#pragma once

#include "framework/Enums.h"
#include "framework/states/GameManagerBase.h"
#include "ui/shell/GameShell.h"

class UIAchievement;
class UIAnimation;
class UiCountDown;
class UiExit;
class UiExpand;
class UiGiftMain;
class UiHarbor;
class UiLevelUp;
class UIMainScreen;
class UiMarket;
class UIMove;
class UiNotEnough;
class UiOrder;
class UiSetting;
class UiShop;
class UISiloStorage;
class UiSuggestions;
class UiUpgradeSiloStorage;
class UiVideoReward;
struct DataMarket;
struct MessageObject;
struct MessagerUiNotEnought;

class GameUIManager : public GameManagerBase<GameUIManager>, public GameShell {
public:
    bool isEnable_MinigameTower = true;
    bool isEnable_MinigameRescue = true;
    bool isEnable_MinigameFarmRescue = true;
    /// The least seconds that the boot lasts.
    float waitTimeForLoadAd = 1;

    Handle<UIAnimation> splashScreen;
    Handle<UIMainScreen> mainScreen;
    /// Of the whole top bar, and of the coin bar.
    Handle<UIAnimation> uiMainScreen;
    Handle<UIAnimation> uiCoin;

    Handle<UiSetting> popupSetting;
    Handle<UiShop> uiShop;
    Handle<UISiloStorage> uISiloStorage;
    Handle<UiUpgradeSiloStorage> uIUpgradeSiloStorage;
    Handle<UiOrder> uiOrder;
    Handle<UiHarbor> uiHarbor;
    Handle<UIAchievement> uIAchievement;
    Handle<UiMarket> uiMarket;
    Handle<UiSuggestions> uiSuggestions;
    Handle<UiExpand> uiExpand;
    Handle<UiExpand> uiGoldMine;
    Handle<UiCountDown> uiCountDown;
    Handle<UiLevelUp> uiLevelUp;
    Handle<UIMove> uIMove;
    Handle<UiNotEnough> uiNotEnough;
    Handle<UiGiftMain> uiCoinGift;
    Handle<UiVideoReward> uiVideoReward;
    Handle<UiExit> uiExit;

    static Handle<UIMainScreen> MainScreen() { return instance ? instance->mainScreen : nullptr; }

    /// Leaves the gold mine's panel, the level-up, the store's upgrade, the exit and the settings.
    void HideAllPopup();
    /// Asks the player to update the game.
    void ForeUpdate();

private:
    void Created() override;
    void Enabled() override;
    void FirstFrame() override;
    void AfterFrame() override;

    // ---- The boot

    Routine LoadGameData();
    void StoreMiniGames() const;
    void OpenVariant() const;
    int SecondsSinceStart() const;

    // ---- The states

    void IdleGame(const StateData& data) override;
    void LoadGame(const StateData& data) override;
    void InitGame(const StateData& data) override;
    void ReadyGame(const StateData& data) override;
    void PauseGame(const StateData& data) override;
    void WaitingGameOver(const StateData& data) override;
    void WaitingGameComplete(const StateData& data) override;
    void RebornContinueGame(const StateData& data) override;
    void RebornCheckPointGame(const StateData& data) override { RebornContinueGame(data); }
    void RestartGame(const StateData& /*data*/) override { GameStateManager::Idle(); }
    void NextGame(const StateData& /*data*/) override { GameStateManager::Idle(); }
    void GoToShop(const StateData& data) override;
    void PlayGame(const StateData& /*data*/) override {}
    void ResumeGame(const StateData& /*data*/) override {}
    void GameOver(const StateData& /*data*/) override {}
    void CompleteGame(const StateData& /*data*/) override {}

    static Routine LoadIdleScreen();
    /// After `time` seconds, fills the loading overlay and hides it.
    static Routine WaitForLoading(Action onComplete, float time);
    static Routine WaitToAutoPlay();
    void EnterMiniGame();
    void ShowShopBar(bool isShown);

    // ---- The router

    /// Also the two that `HideAllPopup` leaves, which would go on charging for a farm that is gone.
    void HideFarmPopups();
    void OnClickObjectHanlde(const MessageObject& msg);
    void OpenGrower(const MessageObject& msg);
    void OpenCage(const MessageObject& msg);
    void OpenFactory(const MessageObject& msg);
    void OpenGoldMine(const MessageObject& msg);
    void OnShowPopupUpgradeHanlde(ObjectMouseDown kind);
    void OnLevelUpHanlde();
    void OnShowUIMoveHanlde(bool isShown);
    void OnNotEnoughtHanlde(const MessagerUiNotEnought& msg);
    void OnShowVideoRewardHanlde();
    void OnAddProductMarketHanlde(DataMarket* slot);
    void OnLoadProductSellHanlde();
    void OnShowHandTutorialHanlde(bool isShown);
    void OnShowExitHanlde();
    void OnShowMinigameInFarmHanlde(bool isShown);

    void ShowDamageNotice();

    double startLoadTime_ = 0;  // Real time.
    int tempCount_ = 0;         // Frames with the back key held.
    bool hasToldOfDamage_ = false;
};
