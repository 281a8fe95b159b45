/// The base of an ad network's adapter `T`. It turns the network's notices into `AdEvent`s, for whoever asked for the
/// advert and for `SetStatus`, and retries a load that fails.
///
/// A notice may come from another thread. Successes and closings are answered through the main-thread queue; failures
/// and the other reports stay on the notice's thread.
#pragma once

#include <optional>
#include <string>

#include "engine/device/Device.h"
#include "framework/EnumNames.h"
#include "framework/loading/MainThreadDispatcher.h"
#include "services/analytics/AdStatus.h"

template <class T>
class AdsBase : public Component {
public:
    /// Answered at most once.
    using StatusCallback = std::function<void(AdEvent)>;
    /// What the network sent with a notice, as text.
    using Notice = std::optional<std::string>;

    /// A request then replaces the unit id by its placement and item.
    bool refillUnitId = false;
    std::string appIdANDROID, interIdANDROID, rewardIdANDROID, bannerIdANDROID;
    std::string appIdIPHONE, interIdIPHONE, rewardIdIPHONE, bannerIdIPHONE;
    // How often a failed load is tried again after each request.
    int interCountMax = 3;
    int rewardCountMax = 3;
    int bannerCountMax = 3;

    static constexpr std::string_view TAG = "[ADS] ";
    static inline Handle<T> instance;
    /// With the placement and the item.
    static inline Signal<AdType, AdEvent, std::string_view, std::string_view> SetStatus;
    static inline std::string AppKeyId = "UnSupport";
    static inline std::string InterUnitId, RewardUnitId, BannerUnitId;
    static inline bool InterIsReady = false;
    static inline bool RewardIsReady = false;

    // ---- Rewarded videos

    void RewardShow(StatusCallback status, std::string placementName, std::string itemId) {
        RewardCountTry = 0;
        Begin(reward, RewardUnitId, std::move(status), std::move(placementName), std::move(itemId));
    }

    virtual void RewardOnLoadFailed(const std::string& error, const Notice& obj) {
        Abandon(reward, RewardIsReady);
        if (RewardCountTry >= rewardCountMax) return;
        if (obj) {
            Log::Error("{}RewardOnLoadFailed {} rewardIsReady: {} {} re-trying in 3 seconds count {}/{}", TAG, error,
                       RewardIsReady, *obj, RewardCountTry, rewardCountMax);
        }
        ++RewardCountTry;
        Retry(&AdsBase::RewardLoad);
    }

    virtual void RewardOnShowFailed(const std::string& /*error*/, const Notice& /*obj*/) {
        Abandon(reward, RewardIsReady);
    }

    virtual void RewardOnShowSuscess(const Notice& /*obj*/) {
        reward.event = AdEvent::Success;
        Report(reward, AdEvent::Success);
        if (Device::Info().platform == Platform::Android) QueueRewardAnswer(AdEvent::Success);
    }

    virtual void RewardOnClick(const Notice& /*obj*/) { Report(reward, AdEvent::Click); }

    virtual void RewardOnClose() {
        if (Device::Info().platform == Platform::IPhone) {
            QueueRewardAnswer(reward.event == AdEvent::Success ? AdEvent::Success : AdEvent::Close);
        }
        PauseApp(false);
        reward.event = AdEvent::Load;
        RewardLoad();
    }

    // ---- Interstitials

    void InterShow(StatusCallback status, std::string placementName, std::string itemId) {
        InterCountTry = 0;
        Begin(inter, InterUnitId, std::move(status), std::move(placementName), std::move(itemId));
    }

    virtual void InterOnLoadFailed(const Notice& obj) {
        Abandon(inter, InterIsReady);
        if (InterCountTry >= interCountMax) return;
        if (obj)
            Log::Error("{}InterOnLoadFailed {} re-trying in 3 seconds {}/{}", TAG, *obj, InterCountTry, interCountMax);
        ++InterCountTry;
        Retry(&AdsBase::InterLoad);
    }

    virtual void InterOnShowFailed(const Notice& /*obj*/) {
        Abandon(inter, InterIsReady);
        InterLoad();
    }

    virtual void InterOnShowSuscess() {
        Queue([this] {
            inter.event = AdEvent::Success;
            LogRequest("InterOnShowSuscess", inter);
            Answer(inter, inter.event);
            Report(inter, AdEvent::Success);
        });
    }

    virtual void InterOnClick() { Report(inter, AdEvent::Click); }

    virtual void InterOnClose() {
        Queue([this] {
            LogRequest("InterOnClose", inter);
            Answer(inter, inter.event);
            Report(inter, AdEvent::Close);
            inter.event = AdEvent::Load;
            InterLoad();
            PauseApp(false);
        });
    }

protected:
    /// The current request for one kind of advert.
    struct Request {
        AdType type;
        AdEvent event = AdEvent::NotAvailable;
        std::string placementName = "Default";
        std::string itemId = "Default";
        StatusCallback callback;
    };

    // Here the adapter talks to its network.
    virtual void RewardInit() = 0;
    virtual void RewardLoad() = 0;
    virtual void RewardOnReady() = 0;
    virtual void InterInit() = 0;
    virtual void InterLoad() = 0;
    virtual void InterOnReady() = 0;
    virtual void InitBanner() = 0;
    virtual void LoadBanner() = 0;
    virtual void PauseApp(bool /*pause*/) {}

    void Created() override {
        if (Device::Info().platform == Platform::Android) {
            UseIds(appIdANDROID, interIdANDROID, rewardIdANDROID, bannerIdANDROID);
        } else if (Device::Info().platform == Platform::IPhone) {
            UseIds(appIdIPHONE, interIdIPHONE, rewardIdIPHONE, bannerIdIPHONE);
        }
        instance = static_cast<T*>(this);
    }

    Request inter{AdType::Interstitial};
    Request reward{AdType::VideoReward};
    bool isInit = false;
    static inline int InterCountTry = 0;
    static inline int RewardCountTry = 0;
    static inline int BannerCountTry = 0;

private:
    static constexpr float RetrySeconds = 3;

    static void UseIds(const std::string& app, const std::string& interId, const std::string& rewardId,
                       const std::string& bannerId) {
        AppKeyId = app;
        InterUnitId = interId;
        RewardUnitId = rewardId;
        BannerUnitId = bannerId;
    }

    static void Report(const Request& request, AdEvent event) {
        SetStatus(request.type, event, request.placementName, request.itemId);
    }

    static void Answer(Request& request, AdEvent event) {
        if (const StatusCallback callback = std::exchange(request.callback, {})) callback(event);
    }

    static void LogRequest(std::string_view notice, const Request& request) {
        Log::Info("ADS {}: {} {} {}", notice, NameOf(request.event), request.placementName, request.itemId);
    }

    void Begin(Request& request, std::string& unitId, StatusCallback status, std::string placementName,
               std::string itemId) {
        if (refillUnitId) unitId = placementName + itemId;
        request = {request.type, AdEvent::Show, std::move(placementName), std::move(itemId), std::move(status)};
        Report(request, AdEvent::Show);
        PauseApp(true);
    }

    void Abandon(Request& request, bool& isReady) {
        Report(request, AdEvent::Fail);
        isReady = false;
        PauseApp(false);
        Answer(request, AdEvent::Fail);
    }

    /// Runs `action` on the main thread, unless the adapter has gone by then.
    void Queue(Action action) {
        MainThreadDispatcher::Enqueue([life = Life(), action = std::move(action)] {
            if (IsAlive(life)) action();
        });
    }

    /// Only the main thread may schedule a call.
    void Retry(void (AdsBase::*load)()) {
        Queue([this, load] { CallAfter(RetrySeconds, load); });
    }

    void QueueRewardAnswer(AdEvent answer) {
        Queue([this, answer, callback = std::exchange(reward.callback, {})] {
            LogRequest("RewardOnShowSuscess", reward);
            if (callback) callback(answer);
        });
    }
};
