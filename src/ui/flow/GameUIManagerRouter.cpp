/*
 * Turns the farm's events into open panels. Enabled subscribes the handlers, and a tap on an
 * object goes to a switch that picks the panel by the object's type, after a check of the level or
 * of the tutorial where one applies. Plots, pens, factories and the gold mine branch again on the
 * time left and on goods that wait. Handlers that swap one panel for another clear the screen with
 * HideAllPopup first. The last handler switches cameras instead of panels.
 */
#include "data/DataManager.h"
#include "data/Tutorial.h"
#include "engine/render/Camera.h"
#include "framework/events/Messages.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/flow/GameUIManager.h"
#include "ui/panels/UIAchievement.h"
#include "ui/panels/UIMove.h"
#include "ui/panels/UISiloStorage.h"
#include "ui/panels/UiCountDown.h"
#include "ui/panels/UiExit.h"
#include "ui/panels/UiExpand.h"
#include "ui/panels/UiHarbor.h"
#include "ui/panels/UiLevelUp.h"
#include "ui/panels/UiMarket.h"
#include "ui/panels/UiNotEnough.h"
#include "ui/panels/UiOrder.h"
#include "ui/panels/UiShop.h"
#include "ui/panels/UiSuggestions.h"
#include "ui/panels/UiUpgradeSiloStorage.h"
#include "ui/panels/UiVideoReward.h"
#include "ui/shell/UIToast.h"

namespace {

/// Tells the player the level when it has not been reached.
bool PassesLevelGate(int level) {
    // The gate's own level passes: with a gate of 5, level 5 opens the panel and level 4 gets the
    // toast.
    if (PlayerPrefSave::Level() >= level) return true;
    UIToast::Show(fmt::format("{} {}", Translate("Unlock level"), level));
    return false;
}

}  // namespace

void GameUIManager::Enabled() {
    Listen(EventID::OnClickObject, &GameUIManager::OnClickObjectHanlde);
    Listen(EventID::OnShowPopupUpgrade, &GameUIManager::OnShowPopupUpgradeHanlde);
    Listen(EventID::OnLevelUp, &GameUIManager::OnLevelUpHanlde);
    Listen(EventID::OnShowUIMove, &GameUIManager::OnShowUIMoveHanlde);
    Listen(EventID::OnNotEnought, &GameUIManager::OnNotEnoughtHanlde);
    Listen(EventID::OnShowVideoReward, &GameUIManager::OnShowVideoRewardHanlde);
    Listen(EventID::OnAddProductMarket, &GameUIManager::OnAddProductMarketHanlde);
    Listen(EventID::OnLoadProductSale, &GameUIManager::OnLoadProductSellHanlde);
    Listen(EventID::OnShowHandTutorial, &GameUIManager::OnShowHandTutorialHanlde);
    Listen(EventID::OnShowExit, &GameUIManager::OnShowExitHanlde);
    Listen(EventID::OnShowMinigameInFarm, &GameUIManager::OnShowMinigameInFarmHanlde);
}

void GameUIManager::HideAllPopup() {
    uiNotEnough->Hide();
    uIMove->Hide();
    uiShop->Hide();
    uiExpand->Hide();
    uiSuggestions->Hide();
    uiCountDown->Hide();
    uiCoinGift->Hide();
    uiMarket->Hide();
    uiOrder->Hide();
    uiHarbor->Hide();
    uiVideoReward->Hide();
    uISiloStorage->Hide();
    uIAchievement->Hide();
}

void GameUIManager::HideFarmPopups() {
    HideAllPopup();
    uiGoldMine->Hide();
    uIUpgradeSiloStorage->Hide();
}

// Showing goes through the shop itself, but hiding goes straight to its animation. HideAllPopup
// calls UiShop::Hide instead, so the two ways of hiding are not interchangeable.
void GameUIManager::ShowShopBar(bool isShown) { isShown ? uiShop->Show() : uiShop->uIAnimation->Hide(); }

void GameUIManager::OnClickObjectHanlde(const MessageObject& msg) {
    using enum ObjectMouseDown;
    const GameConfig& config = *DataManager::GameConfig();
    switch (msg.type) {
        case Silo:
        case Storage:
            if (!Tutorial::IsRunning()) uISiloStorage->Show(msg.type);
            break;
        case MainHouse:
            if (!PassesLevelGate(config.LevelUnlockAchie)) break;
            uIAchievement->Show();
            break;
        case Market:
            if (!PassesLevelGate(config.LevelUnlockMarket)) break;
            uiMarket->Show(TabName::BuyMarket);
            break;
        case Harbor:
            if (!PassesLevelGate(config.LevelUnlockOrderHarbor)) break;
            uiHarbor->Show();
            break;
        case Orders:
            // During the tutorial the board opens only at the sub-step that asks for the tap. If
            // the panel closes later in that step, TutorialLesson::Reconciled goes back to 0, and
            // the board can be opened again.
            if (!Tutorial::IsRunning() || Tutorial::IsAt(TutorialStep::SendOrder, 0)) uiOrder->Show();
            break;
        case MapLock:
            if (!Tutorial::IsRunning()) uiExpand->Show(msg);
            break;
        case Gift:
            if (!Tutorial::IsRunning()) uiCoinGift->Show();
            break;
        // From here on no case looks at the tutorial, because its lessons themselves ask for taps
        // on the plot, the tree, the pen and the factories.
        case Crops:
        case Garbage:
        case OldTree: return OpenGrower(msg);
        case Cage: return OpenCage(msg);
        case Factory: return OpenFactory(msg);
        case GoldMine:
            if (PassesLevelGate(config.LevelUnlockGoldMine)) OpenGoldMine(msg);
            break;
        default: break;
    }
}

void GameUIManager::OpenGrower(const MessageObject& msg) {
    if (msg.timeCount <= 0) {
        uiSuggestions->Show(msg);
    } else {
        uiCountDown->Show(msg.name, msg.data, msg.timeCount);
    }
    PostEvent(EventID::OnZoomCamera, true);
}

// Both panels can open on one tap. With time left and isRaising set, the countdown and the picker
// appear together; with time left alone, only the countdown; with none left, only the picker.
void GameUIManager::OpenCage(const MessageObject& msg) {
    if (msg.timeCount > 0) uiCountDown->Show(msg.nameKey, msg.data, msg.timeCount, msg.nameCage);
    if (msg.timeCount <= 0 || msg.isRaising) uiSuggestions->Show(msg);
    PostEvent(EventID::OnZoomCamera, true);
}

void GameUIManager::OpenFactory(const MessageObject& msg) {
    PostEvent(EventID::OnZoomCamera, true);
    // Finished goods come first: this tap collects them and opens no panel, so choosing a recipe
    // takes another tap. The zoom is posted above because this branch returns early.
    if (msg.isHarvest) return PostEvent(EventID::OnThuHoachFactory, msg.idFactory);
    uiSuggestions->Show(msg);
    PostEvent(EventID::OnShowUIFactory,
              MessagerUiFactory{.isShow = true, .idFactory = msg.idFactory, .time = msg.timeCount});
}

// Time left wins over goods: if both are set, the countdown opens and nothing is harvested. Unlike
// the other openers, this one does not zoom the camera.
void GameUIManager::OpenGoldMine(const MessageObject& msg) {
    if (msg.timeCount > 0) {
        uiCountDown->Show(msg.name, msg.nameKey, msg.timeCount);
    } else if (msg.isHarvest) {
        PostEvent(EventID::OnHarvestGoldMine);
    } else {
        uiGoldMine->Show(msg);
    }
}

void GameUIManager::OnShowPopupUpgradeHanlde(ObjectMouseDown kind) {
    HideAllPopup();
    uIUpgradeSiloStorage->Show(kind);
}

void GameUIManager::OnLevelUpHanlde() {
    // The callback captures this and may run well after the handler has returned, hence
    // WhileAlive.
    const Action show = WhileAlive([this] { uiLevelUp->Show(); });
    if (Tutorial::IsRunning()) return show();
    // Both callbacks open the panel, so an advert that fails does not cost the player the
    // level-up. In the tutorial the panel opens without an advert.
    AdsManager::ShowFullNormal(show, [show] {
        show();
        AnalyticsManager::LogEvent("ShowFullNormal_fail", {{"action", "LevelUp"}});
    });
}

void GameUIManager::OnShowUIMoveHanlde(bool isShown) {
    isShown ? uIMove->Show() : uIMove->Hide();
    isShowUiMove = isShown;
}

void GameUIManager::OnNotEnoughtHanlde(const MessagerUiNotEnought& msg) { uiNotEnough->Show(msg); }

void GameUIManager::OnShowVideoRewardHanlde() {
    HideAllPopup();
    // This class holds no handle to the factory's display, so HideAllPopup does not reach it and
    // it has to be dismissed by the event that also opens it.
    PostEvent(EventID::OnShowUIFactory, MessagerUiFactory{.isShow = false});
    uiVideoReward->Show();
}

void GameUIManager::OnAddProductMarketHanlde(DataMarket* slot) {
    HideAllPopup();
    // The slot is dereferenced at once, so whoever posts the event must pass a real one.
    uISiloStorage->Show(ObjectMouseDown::Silo, *slot);
}

// The counterpart of OnAddProductMarketHanlde: the silo's panel gives way to the market, opened on
// its sale tab.
void GameUIManager::OnLoadProductSellHanlde() {
    HideAllPopup();
    uiMarket->Show(TabName::SaleMarket);
}

// The hand lets only the screen's centre be tapped, so a popup under it could never be closed.
void GameUIManager::OnShowHandTutorialHanlde(bool isShown) {
    if (isShown) HideAllPopup();
}

void GameUIManager::OnShowExitHanlde() { uiExit->Show(); }

// The main and the in-farm camera swap places, so one of them is on after either call: true leaves
// the in-farm one, false the main one. The third camera is switched off both ways.
void GameUIManager::OnShowMinigameInFarmHanlde(bool isShown) {
    PostEvent(EventID::OnLockCamera, isShown);
    cameraMain->SetEnabled(!isShown);
    cameraMinigame->SetEnabled(false);
    cameraMinigameInFarm->SetEnabled(isShown);
}
