/*
 * Logs each advert request as an analytics event and hands rewarded and full-screen requests to
 * their adapters. The static calls reach those adapters through the instance that Created sets, so
 * AddTo must have run before either is asked for.
 */
#include "services/ads/AdsManager.h"

#include "engine/scene/World.h"
#include "services/analytics/AnalyticsManager.h"

AdsManager& AdsManager::AddTo(Object& object) {
    AdsManager& manager = object.Add<AdsManager>();
    manager.mobileFull = object.Add<MobileFullVideo>();
    manager.mobileReward = object.Add<MobileRewardVideoAd>();
    manager.appOpenAd = object.Add<AppOpenAdManager>();
    return manager;
}

void AdsManager::Created() {
    instance = this;
    // The adapters sit on the same object, so they move with it.
    Owner().SetParent(&World::Persistent());
}

void AdsManager::ShowVideoAds(Action onComplite, Action onClose, Action onFailed) {
    AnalyticsManager::LogEvent("video_reward_call");
    instance->mobileReward->ShowVideoAds(std::move(onComplite), std::move(onClose), std::move(onFailed));
}

void AdsManager::ShowFullNormal(Action onComplite, Action /*onFailed*/) {
    AnalyticsManager::LogEvent("interstitial_call");
    instance->mobileFull->ShowFullNormal(std::move(onComplite));
}

void AdsManager::ShowAdOpening() { AnalyticsManager::LogEvent("ad_opening_call"); }
