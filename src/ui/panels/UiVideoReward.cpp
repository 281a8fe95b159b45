/*
 * Pays coins or diamonds for watched videos, and keeps the progress and cool-down of the offers in
 * the save. A tap goes from `On_Click` through the video to `Oncomplete`, which counts or pays,
 * and `FillData` then redraws the row and restarts its countdown. The cool-down is a saved pair,
 * the seconds left and the moment they were written, from which `CatchUp` works out what is left
 * now. `FillData` has to set `itemVideo_` before the methods that build keys or pay can run.
 */
#include "ui/panels/UiVideoReward.h"

#include "data/Amounts.h"
#include "data/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/helpers/Util.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/shell/CoinManager.h"

namespace {

constexpr int LargestSmallGift = 500;
constexpr float SecondsBetweenRows = 0.1f;

// Each is followed by the offer's id.
constexpr std::string_view WatchedKey = "countAdsVideoReward";
constexpr std::string_view TimeLifeKey = "timeLife";
constexpr std::string_view TimeOutKey = "timeOutVideoReward";

void LogReward(std::string name, int amount) {
    AnalyticsManager::LogEvent(
        "reward_ads", AnalyticsManager::WithTotals(
                          {{"name_reward", std::move(name)}, {"reward", amount}, {"level", PlayerPrefSave::Level()}}));
}

}  // namespace

void UiGiftMain::Show() {
    Panel::Show();
    // Kept in a field, so that the payment after the video equals the amount on the label.
    coinReward_ = DataManager::GameConfig()->coinByAds();
    // 500 still gets the small icon, 501 the big one.
    icon->sprite = coinReward_ <= LargestSmallGift ? spCoinSmall : spCoinBig;
    txtCoin->SetText(fmt::format("+{}", coinReward_));
}

void UiGiftMain::Btn_AdsCoin_Click() {
    const auto onWatched = [this] {
        CoinManager::AddCoin(coinReward_, &Owner());
        Hide();
        LogReward("gift_main", coinReward_);
    };
    AdsManager::ShowVideoAds(WhileAlive(onWatched), {},
                             [] { AnalyticsManager::LogEvent("ads_coin_main_reward_fail"); });
}

int ItemVideo::GetCoin() const {
    if (typeAds == TypeAds::Diamond) return coin;
    // Growth counts the levels above the first. With `coin` 100, `mutil` 0.1 and level 4, the
    // arguments are 100, 10 and 3.
    return Grown(coin, DataManager::GameConfig()->mutil * static_cast<float>(coin), PlayerPrefSave::Level() - 1);
}

void ItemVideoReward::Enabled() {
    anim->Play("hidden");
    // Whenever the panel comes back, which is later than its `Show` if it was still hiding then.
    if (itemVideo_) FillData(*itemVideo_);
}

void ItemVideoReward::Disabled() {
    // Saves the remainder as the row goes; the next `CatchUp` takes off the time spent away.
    // Without an offer there is no id to build the keys from.
    if (itemVideo_) CatchUp();
}

std::string ItemVideoReward::Key(std::string_view stem) const { return fmt::format("{}{}", stem, itemVideo_->id); }

int ItemVideoReward::countAdsView() const {
    // Pulls a stored count into range: with `countAds` 5, a 9 reads as 5. The inner `max` is there
    // because `clamp` needs its upper bound to be no lower than its lower one.
    return std::clamp(Prefs::GetInt(Key(WatchedKey)), 0, std::max(itemVideo_->countAds, 0));
}

int ItemVideoReward::timeLife() const { return std::max(Prefs::GetInt(Key(TimeLifeKey)), 0); }

void ItemVideoReward::SetTimeLife(int seconds) {
    // Always as a pair, so that no second is counted twice or lost, wherever the run ends.
    Prefs::SetInt(Key(TimeLifeKey), std::max(seconds, 0));
    Stamp::Write(Key(TimeOutKey));
}

void ItemVideoReward::CatchUp() {
    // With 60 seconds saved 25 seconds ago, it writes 35 and a new stamp. After 90 seconds the
    // result of -30 is cut to 0, and from then on nothing more is written.
    if (timeLife() > 0) SetTimeLife(timeLife() - Stamp::SecondsSince(Key(TimeOutKey)));
}

void ItemVideoReward::FillData(const ItemVideo& itemVideo) {
    itemVideo_ = &itemVideo;
    icon->sprite = itemVideo.icon;
    txtCoin->SetText(std::to_string(itemVideo.GetCoin()));
    txtCountAds->SetText(fmt::format("{}/{}", countAdsView(), itemVideo.countAds));
    txtCountAds->Owner().SetActive(itemVideo.IsSeries());
    // The row may be filled again before its entrance, and the earlier call would then still fire.
    CancelDelayedCalls();
    // Offer 0 enters after 0.1 seconds and offer 4 after 0.5, so the ids also set the order of
    // entry.
    CallAfter(static_cast<float>(itemVideo.id + 1) * SecondsBetweenRows, &ItemVideoReward::DelayAnim);
    ShowCountTime();
}

void ItemVideoReward::DelayAnim() {
    if (IsLive()) anim->SetTrigger("show");
}

void ItemVideoReward::ShowCountTime() {
    // Without this, each refill would leave the old countdown running beside the new one.
    StopAllRoutines();
    StartRoutine(CountDown());
}

Routine ItemVideoReward::CountDown() {
    // The body runs at least once, so that an offer that is ready also gets its button and label
    // set. The pass that finds 0 seconds left is the last.
    for (bool isCooling = true; isCooling;) {
        CatchUp();
        isCooling = timeLife() > 0;
        txtTime->SetText(Util::ConvertTime2(timeLife()));
        btnAds->SetActive(!isCooling);
        bgTime->SetActive(isCooling);
        co_await RealSeconds(1);
    }
}

void ItemVideoReward::On_Click() {
    if (timeLife() > 0) return;
    // The offer is copied because this callback, unlike the one for success, is not wrapped in
    // `WhileAlive` and must not lean on the row.
    const auto onFailed = [offer = *itemVideo_] {
        AnalyticsManager::LogEvent("ads_reward_video_fail", {{"level", PlayerPrefSave::Level()},
                                                             {"coin_itemVideo", offer.coin},
                                                             {"countAds_itemVideo", offer.countAds}});
    };
    AdsManager::ShowVideoAds(WhileAlive([this] { Oncomplete(); }), {}, onFailed);
}

void ItemVideoReward::Oncomplete() {
    if (itemVideo_->IsSeries()) {
        const int watched = countAdsView() + 1;
        const bool isComplete = watched >= itemVideo_->countAds;
        // With `countAds` 5, the fourth video stores 4; the fifth stores 0, which begins the next
        // series, and pays. A series sets no cool-down.
        Prefs::SetInt(Key(WatchedKey), isComplete ? 0 : watched);
        if (isComplete) Pay();
    } else {
        Pay();
        SetTimeLife(itemVideo_->time);
    }
    FillData(*itemVideo_);
}

void ItemVideoReward::Pay() {
    const int amount = itemVideo_->GetCoin();
    const bool isDiamond = itemVideo_->typeAds == TypeAds::Diamond;
    (isDiamond ? CoinManager::AddDiamond : CoinManager::AddCoin)(amount, &Owner(), nullptr, CoinManager::OverUi);
    LogReward(fmt::format("video_reward_{}_{}", isDiamond ? "diamond" : "coin", itemVideo_->IsSeries() ? "x5" : "x1"),
              amount);
}

void UiVideoReward::Show() {
    Panel::Show();
    // `at` throws if there are more rows than offers; offers beyond the last row are not shown.
    for (std::size_t index = 0; index < itemVideo.size(); ++index) itemVideo[index]->FillData(itemVideos.at(index));
}
