/// The adapters behind `AdsManager`, one for each kind of advert. No network is attached, so a request completes at
/// once.
#pragma once

#include <string>

#include "engine/device/DateTime.h"
#include "engine/scene/Component.h"

class MobileRewardVideoAd : public Component {
public:
    std::string idTest;
    std::string IdRewardedVideoAndroid;
    std::string IdRewardedVideoIOs;
    std::string adUnitId;
    bool isTest = false;

    void ShowVideoAds(Action onComplite, Action onClose, Action onFailed);
    void RequestRewardedVideo() {}
    void RemovEvent() {}

    // A network's notices.
    void OnAdLoaded() const;
    void OnAdFailedToLoad() const;
    void OnAdStarted() const;
    void OnAdClosed() const;
    void OnAdRewarded() const;

private:
    // Of the last request.
    Action onComplite_;
    Action onClose_;
    Action onFailed_;
};

class MobileFullVideo : public Component {
public:
    std::string adUnitIdAndroid;
    std::string adUnitIdIos;
    bool isTest = false;

    void ShowFullNormal(Action onComplite);

private:
    Action onComplite_;
};

class AppOpenAdManager : public Component {
public:
    std::string AD_UNIT_ID_Android;
    std::string AD_UNIT_ID_Ios;
    std::string AD_UNIT_ID = "unexpected_platform";
    bool isShowingAd = false;
    DateTime loadTime;

    /// Makes one when there is none.
    static AppOpenAdManager& Instance();

    bool IsAdAvailable() const { return false; }
    void LoadAd() {}
    void ShowAdIfAvailable() {}
    void HandleAdDidDismissFullScreenContent();

    void ApplicationPaused(bool isPaused) override;

private:
    void Created() override { instance_ = this; }

    static inline Handle<AppOpenAdManager> instance_;
};
