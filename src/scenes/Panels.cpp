/*
 * Builds the feature panels into the canvas layers and keeps what the builders return, the factory
 * panel aside, in fields of the flow manager. The order of the calls matters twice: it decides
 * what covers what, and a signal can be connected only once the panels at its ends exist. Two such
 * links are made here, from the video offers back to the gold mine's popup and from the top bar's
 * button to the settings. The tutorial overlay is added last and gets the flow manager itself,
 * with the panel fields filled by then.
 */
#include "scenes/Panels.h"

#include "data/DataManager.h"
#include "engine/ui/Controls.h"
#include "scenes/UiLayers.h"
#include "scenes/panels/FactoryPanel.h"
#include "scenes/panels/GrowingPanels.h"
#include "scenes/panels/RewardPanels.h"
#include "scenes/panels/ShopPanels.h"
#include "scenes/panels/StorePanels.h"
#include "scenes/panels/SystemPanels.h"
#include "scenes/panels/TradePanels.h"
#include "scenes/panels/TutorialOverlay.h"
#include "ui/flow/GameUIManager.h"
#include "ui/panels/UIAchievement.h"
#include "ui/panels/UIMove.h"
#include "ui/panels/UISiloStorage.h"
#include "ui/panels/UiCountDown.h"
#include "ui/panels/UiExpand.h"
#include "ui/panels/UiHarbor.h"
#include "ui/panels/UiLevelUp.h"
#include "ui/panels/UiMarket.h"
#include "ui/panels/UiNotEnough.h"
#include "ui/panels/UiOrder.h"
#include "ui/panels/UiSetting.h"
#include "ui/panels/UiShop.h"
#include "ui/panels/UiSuggestions.h"
#include "ui/panels/UiUpgradeSiloStorage.h"
#include "ui/panels/UiVideoReward.h"

// Within a layer, a later panel covers an earlier one.
void AddPanels(GameUIManager& flow, const UiLayers& layers, Button& settingsButton) {
    // Building.
    flow.uIMove = BuildUIMove(layers.worldPanels);
    flow.uiShop = BuildUiShop(layers.shop);

    // Growing and clearing.
    const GameConfig& config = flow.Owner().Parent()->FindBelow<DataManager>()->configAsset.gameConfig;
    flow.uiCountDown = BuildUiCountDown(layers.worldPanels);
    flow.uiSuggestions = BuildUiSuggestions(layers.worldPanels);
    // The config comes from the data manager below the parent of the flow's owner, so that manager
    // has to be in the scene before this runs.
    flow.uiExpand = BuildUiExpand(layers.popups, config);
    // Its `Refresh` is connected below as a member of `UiExpand`, so this popup has to be of that
    // type or derived from it.
    flow.uiGoldMine = BuildUiGoldMine(layers.popups, config);
    flow.uiNotEnough = BuildUiNotEnough(layers.popups);

    // Pens and factories.
    BuildUIFactory(layers.worldPanels);

    // Orders, harbor and market.
    flow.uiOrder = BuildUiOrder(layers.popups);
    flow.uiHarbor = BuildUiHarbor(layers.popups);
    flow.uiMarket = BuildUiMarket(layers.popups);

    // Stores, rewards and settings.
    flow.uISiloStorage = BuildUISiloStorage(layers.popups);
    flow.uIUpgradeSiloStorage = BuildUiUpgradeSiloStorage(layers.popups);
    flow.uIAchievement = BuildUIAchievement(layers.popups);
    flow.uiCoinGift = BuildUiGiftMain(layers.popups);
    flow.uiVideoReward = BuildUiVideoReward(layers.popups);
    // The mine's popup stays open under the video offers, which may pay what it lacked.
    flow.uiVideoReward->uIAnimation->OnHideCompleted().Connect(flow.uiGoldMine.Get(), &UiExpand::Refresh);
    flow.popupSetting = BuildUiSetting(layers.popups, *flow.Owner().Parent());
    settingsButton.clicked.Connect(flow.popupSetting.Get(), &UiSetting::Show);
    flow.uiLevelUp = BuildUiLevelUp(layers.levelUp);

    AddTutorialOverlay(layers.tutorial, flow);
}
