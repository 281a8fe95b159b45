/*
 * Opening the popup records the level's reward in the prefs as a debt. It is settled by a button,
 * by the next `Show`, or on entering play while the popup is closed. All of these go through
 * `Pay`, which clears the debt, so the first to come pays and the others find nothing. The
 * unlocked things are counted as they are listed: the full count picks the caption, and the shop's
 * share goes out with the closing event. `Leave` chooses between a plain hide and one that ends in
 * the idle state.
 */
#include "ui/panels/UiLevelUp.h"

#include "data/DataManager.h"
#include "data/Tutorial.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Saturating.h"
#include "framework/pool/ObjectPool.h"
#include "framework/states/GameStateManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/GameShell.h"

namespace {

/// The row of the level table whose reward has been shown but not yet taken.
constexpr const char* OwedKey = "levelRewardOwed";
constexpr float ProductScale = 0.5f;
constexpr float ShopItemScale = 0.3f;
/// From here on, every level allows more land.
constexpr int FirstLandLevel = 3;
/// The sub-step of the tutorial's first lesson that waits for this popup.
constexpr int TakeRewardSubStep = 6;

}  // namespace

void ItemLevelUp::FillData(const Sprite& sprite, float scale) {
    tfScale->SetLocalScale(scale);
    icon->sprite = sprite;
    icon->SetNativeSize();
}

void UiLevelUp::Created() {
    // The last run may have ended with the popup on screen.
    GameStateManager::OnStateChanged.Connect(this, [this](GameState current, GameState, const StateData&) {
        // While the popup is open the choice is still the player's, and a single payment here
        // would take away the doubled one.
        if (current == GameState::Play && !IsOpen()) Pay(1);
    });
}

void UiLevelUp::Show() {
    // A level that comes while the last one is still on screen must not cost its reward.
    Pay(1);
    Panel::Show();
    PostEvent(EventID::OnHideToggleSuggestion);
    const DataLevel& dataLevel = *DataManager::LevelAsset()->CurrentDataLevel();
    Prefs::SetInt(OwedKey, dataLevel.level);
    SoundManager::Play(Sounds::LevelUp);

    const int level = PlayerPrefSave::Level();
    txtLevel->SetText(fmt::format("{} {}", Translate("You'ra reached level"), level));
    txtNumber->SetText(std::to_string(level));
    txtCoin->SetText(std::to_string(dataLevel.coin));
    txtDiamond->SetText(std::to_string(dataLevel.gem));
    // Only the exact level creates the orders, so later level-ups leave the existing ones alone.
    if (level == DataManager::GameConfig()->LevelUnlockOrderHarbor) DataManager::OrderHarborAsset()->CreatOrder();
    ListUnlocks(level);

    SoundManager::Play(Sounds::Firework);
    AnalyticsManager::LogEvent("Levelup", AnalyticsManager::LevelTimeAndWallet());
}

void UiLevelUp::ListUnlocks(int level) {
    ObjectPool::CreatePool(itemLevel);
    ObjectPool::RecycleChild(*content);
    tempCount_ = tempCountShop_ = 0;
    for (const ProductData* product : DataManager::ProductAsset()->list) {
        if (product->levelUnlock == level && product->icon) SpawItem(product->icon, ProductScale);
    }
    for (const ShopData* item : DataManager::ShopAsset()->list) {
        // At level 5 the land row is listed whatever its `levelUnlock`; at level 2 it is listed
        // only if that value is 2.
        const bool isMoreLand = item->index == ShopRow::Land && level >= FirstLandLevel;
        if (!isMoreLand && item->levelUnlock != level) continue;
        SpawItem(item->spIcon, ShopItemScale);
        // Products are left out of this count: 2 products and 1 shop item make `tempCount_` 3 and
        // `tempCountShop_` 1.
        ++tempCountShop_;
    }
    txtDes3->SetText(Translate(tempCount_ > 0 ? "Now available:" : "Congratulations!"));
    scrollView->SetActive(tempCount_ > 0);
    UiRect::Of(*content).SetAnchoredPosition({});
}

void UiLevelUp::SpawItem(const Sprite& icon, float scale) {
    ObjectPool::Spawn<ItemLevelUp>(itemLevel, content).FillData(icon, scale);
    ++tempCount_;
}

void UiLevelUp::Btn_Take_Click() {
    Pay(1);
    Leave();
}

void UiLevelUp::Btn_TakeX2_Click() {
    const auto onWatched = [this] {
        Pay(2);
        AnalyticsManager::LogEvent("reward_Levelup", AnalyticsManager::LevelTimeAndWallet());
        Leave();
    };
    // A failed video changes nothing but the log: the popup stays and the reward is still owed, so
    // the player can take it once or try again.
    const auto onFailed = [] {
        AnalyticsManager::LogEvent("ads_reward_Levelup_false", AnalyticsManager::LevelTimeAndWallet());
    };
    AdsManager::ShowVideoAds(WhileAlive(onWatched), {}, onFailed);
}

void UiLevelUp::Pay(int times) {
    const DataLevel* reward = DataManager::LevelAsset()->At(Prefs::GetInt(OwedKey, -1));
    if (!reward) return;
    // Cleared before anything is added, so that a call to `Pay` set off by the new coins would
    // find no debt.
    Prefs::Delete(OwedKey);
    CoinManager::AddCoin(SaturatingMultiply(reward->coin, times), &Owner());
    CoinManager::AddDiamond(SaturatingMultiply(reward->gem, times), &Owner());
}

void UiLevelUp::Leave() {
    if (GameShell::BuildMarketing() == BuildMarketing::Farm || Tutorial::IsRunning()) {
        Hide();
    } else {
        LevelUpLoadMiniGame();
    }
}

void UiLevelUp::LevelUpLoadMiniGame() {
    Hide([] { GameStateManager::Idle(); });
}

void UiLevelUp::Hide(Action callBack) {
    uIAnimation->Hide(callBack);
    if (!callBack) PostEvent(EventID::OnHidePopupLevelUp, tempCountShop_);
    // Both forms of `Hide` pass here, so the tutorial moves on however the popup is closed.
    if (Tutorial::IsAt(TutorialStep::SowAndHarvest, TakeRewardSubStep)) Tutorial::GoTo(TutorialStep::BuildHenhouse);
}
