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
        Begin(Reward(), std::move(status), std::move(placementName), std::move(itemId));
    }

    virtual void RewardOnLoadFailed(const std::string& error, const Notice& obj) {
        Abandon(Reward());
        if (RewardCountTry >= rewardCountMax) return;
        if (obj) {
            Log::Error("{}RewardOnLoadFailed {} rewardIsReady: {} {} re-trying in 3 seconds count {}/{}", TAG, error,
                       RewardIsReady, *obj, RewardCountTry, rewardCountMax);
        }
        ++RewardCountTry;
        Retry(&AdsBase::RewardLoad);
    }

    virtual void RewardOnShowFailed(const std::string& /*error*/, const Notice& /*obj*/) { Abandon(Reward()); }

    virtual void RewardOnShowSuscess(const Notice& /*obj*/) {
        rewardEvent = AdEvent::Success;
        Report(Reward(), AdEvent::Success);
        if (Device::Info().platform == Platform::Android) QueueRewardAnswer(AdEvent::Success);
    }

    virtual void RewardOnClick(const Notice& /*obj*/) { Report(Reward(), AdEvent::Click); }

    virtual void RewardOnClose() {
        if (Device::Info().platform == Platform::IPhone) {
            QueueRewardAnswer(rewardEvent == AdEvent::Success ? AdEvent::Success : AdEvent::Close);
        }
        PauseApp(false);
        rewardEvent = AdEvent::Load;
        RewardLoad();
    }

    // ---- Interstitials

    void InterShow(StatusCallback status, std::string placementName, std::string itemId) {
        Begin(Inter(), std::move(status), std::move(placementName), std::move(itemId));
    }

    virtual void InterOnLoadFailed(const Notice& obj) {
        Abandon(Inter());
        if (InterCountTry >= interCountMax) return;
        if (obj)
            Log::Error("{}InterOnLoadFailed {} re-trying in 3 seconds {}/{}", TAG, *obj, InterCountTry, interCountMax);
        ++InterCountTry;
        Retry(&AdsBase::InterLoad);
    }

    virtual void InterOnShowFailed(const Notice& /*obj*/) {
        Abandon(Inter());
        InterLoad();
    }

    virtual void InterOnShowSuscess() {
        Queue([this] {
            interEvent = AdEvent::Success;
            LogRequest("InterOnShowSuscess", Inter());
            Answer(Inter(), interEvent);
            Report(Inter(), AdEvent::Success);
        });
    }

    virtual void InterOnClick() { Report(Inter(), AdEvent::Click); }

    virtual void InterOnClose() {
        Queue([this] {
            LogRequest("InterOnClose", Inter());
            Answer(Inter(), interEvent);
            Report(Inter(), AdEvent::Close);
            interEvent = AdEvent::Load;
            InterLoad();
            PauseApp(false);
        });
    }

protected:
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

    // The current request of each kind.
    std::string interPlacemenetName = "Default";
    std::string interItemId = "Default";
    StatusCallback onInterShowSuccess;
    AdEvent interEvent = AdEvent::NotAvailable;
    std::string rewardPlacementName = "Default";
    std::string rewardItemId = "Default";
    StatusCallback onRewardShowSuccess;
    AdEvent rewardEvent = AdEvent::NotAvailable;

    bool isInit = false;
    static inline int InterCountTry = 0;
    static inline int RewardCountTry = 0;
    static inline int BannerCountTry = 0;

private:
    static constexpr float RetrySeconds = 3;

    /// The fields of one kind of advert, for the steps that both kinds share.
    struct Format {
        AdType type;
        AdEvent& event;
        std::string& placementName;
        std::string& itemId;
        StatusCallback& callback;
        std::string& unitId;
        bool& isReady;
        int& countTry;
    };

    Format Inter() {
        return {AdType::Interstitial, interEvent,  interPlacemenetName, interItemId,
                onInterShowSuccess,   InterUnitId, InterIsReady,        InterCountTry};
    }

    Format Reward() {
        return {AdType::VideoReward, rewardEvent,  rewardPlacementName, rewardItemId,
                onRewardShowSuccess, RewardUnitId, RewardIsReady,       RewardCountTry};
    }

    static void UseIds(const std::string& app, const std::string& interId, const std::string& rewardId,
                       const std::string& bannerId) {
        AppKeyId = app;
        InterUnitId = interId;
        RewardUnitId = rewardId;
        BannerUnitId = bannerId;
    }

    static void Report(const Format& format, AdEvent event) {
        SetStatus(format.type, event, format.placementName, format.itemId);
    }

    static void Answer(const Format& format, AdEvent event) {
        if (const StatusCallback callback = std::exchange(format.callback, {})) callback(event);
    }

    static void LogRequest(std::string_view notice, const Format& format) {
        Log::Info("ADS {}: {} {} {}", notice, NameOf(format.event), format.placementName, format.itemId);
    }

    void Begin(const Format& format, StatusCallback&& status, std::string&& placementName, std::string&& itemId) {
        if (refillUnitId) format.unitId = placementName + itemId;
        format.event = AdEvent::Show;
        format.countTry = 0;
        format.placementName = std::move(placementName);
        format.itemId = std::move(itemId);
        format.callback = std::move(status);
        Report(format, AdEvent::Show);
        PauseApp(true);
    }

    void Abandon(const Format& format) {
        Report(format, AdEvent::Fail);
        format.isReady = false;
        PauseApp(false);
        Answer(format, AdEvent::Fail);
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
        Queue([this, answer, callback = std::exchange(onRewardShowSuccess, {})] {
            LogRequest("RewardOnShowSuscess", Reward());
            if (callback) callback(answer);
        });
    }
};
