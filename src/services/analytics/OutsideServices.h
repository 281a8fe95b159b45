/// Where outside analytics and remote-configuration services would attach. None is attached: nothing leaves the
/// machine, and every remote value is its default.
#pragma once

#include <array>

#include "engine/device/Analytics.h"
#include "engine/scene/Object.h"

enum class FirebaseStatus {
    UnAvailable,
    Checking,
    Available,
    Initialing,
    Initialized,
    Getting,
    Completed,
    Faulted,
    Canceled,
    TimeOut,
    NoInternet,
    UnkownError
};

class FirebaseHelper : public Component {
public:
    using StatusCallback = std::function<void(FirebaseStatus)>;

    bool dontDestroyOnLoad = true;

    static inline Handle<FirebaseHelper> instance;
    static inline std::string topic = "default";
    static inline AnalyticsData defaultRemoteConfig;

    static bool IsConnected();
    static bool isDebugMode();

    static std::string RemoteGetValueString(std::string_view /*title*/, std::string absent) { return absent; }
    static int RemoteGetValueInt(std::string_view /*title*/, int absent) { return absent; }
    static float RemoteGetValueFloat(std::string_view /*title*/, float absent) { return absent; }
    template <class T>
    static std::vector<T> RemoteGetValueArray(std::string_view /*title*/, std::vector<T> absent) {
        return absent;
    }

    /// Answers `Faulted` at once when offline, and otherwise `TimeOut` after `timeOut` seconds.
    static void FetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut);
    /// Answers `Faulted` when there is no instance, and otherwise nothing.
    static void DoCheckStatus(const StatusCallback& status);
    static void Subscribe();
    static void Unsubscribe();

    static void LogEvent(std::string_view /*name*/, const AnalyticsData& /*data*/) {}
    static void LogEarnVirtualCurrency(std::string_view /*currency*/, int /*value*/) {}
    static void LogSpendVirtualCurrency(std::string_view /*currency*/, int /*value*/) {}
    static void LogScreen(std::string_view /*screen*/) {}
    static void LogLevelUp(int /*level*/) {}
    static void SetUserData(std::string_view /*name*/, std::string_view /*value*/) {}
    static void SetUser(std::string_view /*id*/) {}
    static void CheckAndFixDependencies() {}
    static void InitializeFirebase() {}
    static void FetchAsync() {}

private:
    void Created() override;

    static Routine DoFetchRemoteData(StatusCallback status, float timeOut);
};

/// Switches off the outside analytics service's object.
class GameAnalyticsHelper : public Component {
public:
    Handle<Object> service;

private:
    void Created() override {
        if (service) service->SetActive(false);
    }
};

/// Nobody is tracked, so no permission is asked for.
class ATTTracking : public Component {};

/// Counts attribution events in the save.
class AppsflyerHelper : public Component {
public:
    enum class eventId {
        ad_banner_show,
        ad_banner_click,
        ad_interstitial_show,
        ad_interstitial_click,
        ad_videorewared_show,
        ad_videorewared_click,
        session,
        level_up
    };

    void LoadEvent();
    void SetEvent(eventId id, bool autoSave);
    void SaveEvent() const;
    void Log(eventId id);
    void LogUser(std::string_view eventName, const AnalyticsData& userData) const;

private:
    std::array<int, static_cast<std::size_t>(eventId::level_up) + 1> counts_{};
};
