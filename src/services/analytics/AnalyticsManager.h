/// The one sender of analytics events. Sending needs no instance; the component reports won and lost levels.
#pragma once

#include <optional>

#include "engine/device/Analytics.h"
#include "engine/scene/Component.h"
#include "framework/states/GameState.h"
#include "services/analytics/AdStatus.h"

enum class MoneyType { Gold, Gem };
enum class InAppPurchaseEvent { Failed = -1, Show, Succeeded, Clicked };

class AnalyticsManager : public Component {
public:
    static inline Handle<AnalyticsManager> instance;

    static std::string TAG() { return instance ? "[AnalyticsManager] " : ""; }

    /// The name is cut to 32 characters and sent in lower case: "ShopOpen" as shop_open.
    static void LogEvent(std::string_view eventName) { Send(eventName, nullptr); }
    static void LogEvent(std::string_view eventName, const AnalyticsData& eventData) { Send(eventName, &eventData); }

    // ---- The usual parameters. "level" is the farm level, and "time" the seconds of this run.

    /// "level" and "time".
    static AnalyticsData LevelAndTime();
    /// "level", "time", and the wallet's "coin" and "diamond".
    static AnalyticsData LevelTimeAndWallet();
    /// `data`, then "time".
    static AnalyticsData WithTime(AnalyticsData data);
    /// `data`, then the user record's "total_coin" and "total_diamond".
    static AnalyticsData WithTotals(AnalyticsData data);

    // Both are empty without a user record.
    /// "level": the one after the user record's.
    static AnalyticsData logLevel();
    /// The parameters of "game_start".
    static AnalyticsData logUser();

    // ---- Adverts and purchases

    static void LogAds(AdType adType, AdEvent adEvent, std::string_view placementName, std::string_view itemId);
    /// Fits `AdsBase::SetStatus`.
    static void OnAdStateChanged(AdType type, AdEvent event, std::string_view placement, std::string_view itemId) {
        LogAds(type, event, placement, itemId);
    }
    static void LogInApp(const std::string& productId, InAppPurchaseEvent action,
                         const std::string& failureReason = {});
    static void LogEarnMoney(MoneyType moneyType, std::string_view placementName, std::string_view itemId, int value);
    static void LogSpendMoney(MoneyType moneyType, std::string_view placementName, std::string_view itemId, int value);
    /// The analytics sink has no progression events.
    static void LogEventProgression(std::string_view /*eventName*/, std::string_view /*progression*/) {}

private:
    void Created() override;
    void OnStateChanged(GameState state, GameState last, const StateData& data);

    static void Send(std::string_view eventName, const AnalyticsData* eventData);
};
