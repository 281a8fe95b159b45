/*
 * Answers requests for ads without showing one. A request stores its callbacks and reports
 * completion at once, and the `OnAd...` methods log the event, some after running a stored
 * callback. `AppOpenAdManager` is a single component, created on first use, that tries to show an
 * ad when the application resumes.
 */
#include "services/ads/AdAdapters.h"

#include "engine/scene/World.h"

namespace {

/// Takes a copy, since the callback may make the next request and so replace itself.
void Answer(Action callback) {
    if (callback) callback();
}

void LogReward(std::string_view text) { Log::Info("[Ad - reward] {}", text); }

}  // namespace

// `onComplite` runs before this returns, so the caller must have its own state ready first. All
// three are stored before the answer, because the callback may start another request that replaces
// them.
void MobileRewardVideoAd::ShowVideoAds(Action onComplite, Action onClose, Action onFailed) {
    onComplite_ = std::move(onComplite);
    onClose_ = std::move(onClose);
    onFailed_ = std::move(onFailed);
    LogReward("ShowVideoAds EDITOR");
    Answer(onComplite_);
}

void MobileRewardVideoAd::OnAdLoaded() const { LogReward("OnAdLoaded"); }

void MobileRewardVideoAd::OnAdFailedToLoad() const { LogReward("OnAdFailedToLoad"); }

void MobileRewardVideoAd::OnAdStarted() const { LogReward("OnAdStarted"); }

void MobileRewardVideoAd::OnAdClosed() const {
    Answer(onClose_);
    LogReward("OnAdClosed");
}

void MobileRewardVideoAd::OnAdRewarded() const {
    Answer(onComplite_);
    LogReward("OnAdRewarded");
}

void MobileFullVideo::ShowFullNormal(Action onComplite) {
    onComplite_ = std::move(onComplite);
    Answer(onComplite_);
}

AppOpenAdManager& AppOpenAdManager::Instance() {
    // The component has to set `instance_` itself while it is added, since the result is not
    // stored here and the next line dereferences it.
    if (!instance_) World::Persistent().AddChild("AppOpenAdManager").Add<AppOpenAdManager>();
    return *instance_;
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
    Log::Info("Closed app open ad");
    isShowingAd = false;
}

void AppOpenAdManager::ApplicationPaused(bool isPaused) {
    // Called for both directions; only the return from a pause leads to an ad.
    if (!isPaused) ShowAdIfAvailable();
}
