/// The game's way to ask for an advert. No network is attached: the completion runs before the request returns, and
/// the other callbacks never do.
#pragma once

#include "services/ads/AdAdapters.h"

class AdsManager : public Component {
public:
    std::string app_id_Adnroid;
    std::string app_id_Ios;
    Handle<MobileFullVideo> mobileFull;
    Handle<MobileRewardVideoAd> mobileReward;
    Handle<AppOpenAdManager> appOpenAd;

    static inline Handle<AdsManager> instance;

    /// Gives `object` a manager with its three adapters. The object will outlast the scenes, so it needs to be its own.
    static AdsManager& AddTo(Object& object);

    static void ShowVideoAds(Action onComplite, Action onClose = {}, Action onFailed = {});
    static void ShowFullNormal(Action onComplite = {}, Action onFailed = {});
    static void ShowAdOpening();

private:
    void Created() override;
};
