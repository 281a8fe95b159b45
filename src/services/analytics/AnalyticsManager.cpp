/*
 * Builds analytics events from the user record and the wallet, and passes them all through Send,
 * which normalizes the name and picks the destination. The Log functions put together a name and
 * its parameters, while the data builders can be chained, each adding its own pairs. Once Created
 * has connected the component, changes of game state produce the win and loss events.
 */
#include "services/analytics/AnalyticsManager.h"

#include <cctype>

#include "data/DataManager.h"
#include "data/tables/Names.h"
#include "engine/device/Device.h"
#include "engine/store/Prefs.h"
#include "framework/EnumNames.h"
#include "framework/helpers/Saturating.h"
#include "framework/states/GameStateManager.h"
#include "services/analytics/OutsideServices.h"

namespace {

constexpr std::size_t MaxNameLength = 32;
constexpr std::int64_t SecondsPerDay = 24L * 60 * 60;

// A name that already holds an underscore is only lowered; otherwise each capital after a letter
// or digit starts a new word, so "ABTest" becomes a_b_test. The cut comes first, so added
// underscores can take the result past the limit.
std::string Normalized(std::string_view name) {
    name = name.substr(0, MaxNameLength);
    if (name.find('_') != std::string_view::npos) return Names::Lower(name);
    std::string words;
    for (const char letter : name) {
        // Nothing is inserted at the start or after a space or other sign. The cast is needed
        // because std::isalnum is undefined for negative char values.
        const bool followsWord = !words.empty() && std::isalnum(static_cast<unsigned char>(words.back()));
        if (followsWord && letter >= 'A' && letter <= 'Z') words += '_';
        words += letter;
    }
    return Names::Lower(words);
}

// Level 3 and time 40 give {"level": [3],"time": [40]} on a new line. The visitor is generic, so a
// new value type needs only to be formattable.
std::string ConsoleText(const AnalyticsData& data) {
    std::string entries;
    for (const auto& [key, value] : data) {
        const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        entries += fmt::format("{}\"{}\": [{}]", entries.empty() ? "" : ",", key, text);
    }
    return "\n{" + entries + "}";
}

std::string OrUnknown(std::string_view text) { return std::string(text.empty() ? "Unknow" : text); }

// An empty part still fills its place: "Shop" with no item gives Shop_Unknow.
std::string Source(std::string_view placementName, std::string_view itemId) {
    return OrUnknown(placementName) + "_" + OrUnknown(itemId);
}

// Gems are reported as crystal, so "earn" with Gem sends earn_crystal. Values outside the two
// known kinds send nothing.
void LogMoney(const std::string& verb, MoneyType moneyType, const std::string& source, int value) {
    if (moneyType != MoneyType::Gold && moneyType != MoneyType::Gem) return;
    AnalyticsManager::LogEvent(verb + (moneyType == MoneyType::Gold ? "_gold" : "_crystal"),
                               {{"source", source}, {"amount", value}});
}

}  // namespace

void AnalyticsManager::Send(std::string_view eventName, const AnalyticsData* eventData) {
    if (eventName.empty()) return Log::Warning("eventName IsNullOrEmpty");
    const std::string name = Normalized(eventName);
    // In the editor the event goes to the console only, so test runs stay out of the collected
    // data.
    if (Device::IsEditor()) return Log::Warning("{}{}", name, eventData ? ConsoleText(*eventData) : "");
    const AnalyticsData data = eventData ? *eventData : AnalyticsData();
    Analytics::Send(name, data);
    FirebaseHelper::LogEvent(name, data);
}

AnalyticsData AnalyticsManager::LevelAndTime() { return WithTime({{"level", PlayerPrefSave::Level()}}); }

AnalyticsData AnalyticsManager::LevelTimeAndWallet() {
    AnalyticsData data = LevelAndTime();
    data.emplace_back("coin", PlayerPrefSave::Coin());
    data.emplace_back("diamond", PlayerPrefSave::Diamond());
    return data;
}

// Without a user record the data comes back unchanged, so a receiver can't count on "time" being
// there.
AnalyticsData AnalyticsManager::WithTime(AnalyticsData data) {
    if (const UserData* user = DataManager::UserData()) data.emplace_back("time", user->TotalTimePlay());
    return data;
}

AnalyticsData AnalyticsManager::WithTotals(AnalyticsData data) {
    if (const UserData* user = DataManager::UserData()) {
        data.emplace_back("total_coin", user->totalCoin());
        data.emplace_back("total_diamond", user->totalDiamond());
    }
    return data;
}

AnalyticsData AnalyticsManager::logLevel() {
    const UserData* user = DataManager::UserData();
    if (!user) return {};
    return {{"level", user->level + 1}};
}

AnalyticsData AnalyticsManager::logUser() {
    const UserData* user = DataManager::UserData();
    if (!user) return {};
    // Counts spans of 24 hours since the first opening, not calendar dates, so passing midnight
    // does not by itself add a day.
    return {{"day", (Device::Now().ToSeconds() - user->FistTimeOpen().ToSeconds()) / SecondsPerDay},
            {"total_play", user->TotalPlay()},
            {"total_time_play", user->TotalTimePlay()},
            {"total_gold_earn", user->totalCoin()},
            {"total_gem_earn", user->totalDiamond()},
            {"total_ad_interstitial", user->TotalAdInterstitial()},
            {"total_ad_rewarded", user->TotalAdRewarded()},
            {"total_in_app", user->TotalPurchased()},
            {"level", user->level}};
}

void AnalyticsManager::LogAds(AdType adType, AdEvent adEvent, std::string_view placementName, std::string_view itemId) {
    // The joining underscore keeps Normalized from splitting the names at their capitals, so
    // VideoReward goes out as videoreward.
    LogEvent(fmt::format("{}_{}", NameOf(adType), NameOf(adEvent)), {{"source", Source(placementName, itemId)},
                                                                     {"placementName", OrUnknown(placementName)},
                                                                     {"itemId", OrUnknown(itemId)}});
}

void AnalyticsManager::LogInApp(const std::string& productId, InAppPurchaseEvent action,
                                const std::string& failureReason) {
    UserData* user = DataManager::UserData();
    if (!user) return;
    // The count goes up before the parameters are read, so total_purchased includes this purchase:
    // after two earlier ones, the third sends 3.
    if (action == InAppPurchaseEvent::Succeeded) user->SetTotalPurchased(user->TotalPurchased() + 1);
    AnalyticsData data{{"total_level", user->level},
                       {"total_play", user->TotalPlay()},
                       {"total_timePlay", user->TotalTimePlay()},
                       {"total_purchased", user->TotalPurchased()},
                       {"product_id", productId}};
    // The key is present only when there is a reason, so its presence alone marks a failure that
    // was explained.
    if (!failureReason.empty()) data.emplace_back("failure", failureReason);
    LogEvent(fmt::format("in_app_{}", NameOf(action)), data);
    // The same data goes out again under the product's own name. The prefix takes 7 of the 32
    // characters, so products whose ids share their first 25 are counted as one.
    LogEvent("in_app_" + productId, data);
}

void AnalyticsManager::LogEarnMoney(MoneyType moneyType, std::string_view placementName, std::string_view itemId,
                                    int value) {
    LogMoney("earn", moneyType, Source(placementName, itemId), value);
}

void AnalyticsManager::LogSpendMoney(MoneyType moneyType, std::string_view placementName, std::string_view itemId,
                                     int value) {
    LogMoney("spend", moneyType, Source(placementName, itemId), value);
}

void AnalyticsManager::Created() {
    instance = this;
    GameStateManager::OnStateChanged.Connect(this, &AnalyticsManager::OnStateChanged);
}

void AnalyticsManager::OnStateChanged(GameState state, GameState /*last*/, const StateData& /*data*/) {
    const UserData* user = DataManager::UserData();
    // Matches the level that logLevel sends: a record at 4 reports 5. With no record the event
    // name falls back to level 1.
    const int level = user ? user->level + 1 : 1;
    if (state == GameState::Complete) {
        const std::string win = fmt::format("win_{}", level);
        // Read before the new win is stored, since first_win depends on the old count. The count
        // is kept per level, so first_win is sent once for each level rather than once per player,
        // as long as the save lasts. The same text, such as win_5, serves as save key and as event
        // name.
        const int winsBefore = Prefs::GetInt(win);
        LogEvent("win_level", logLevel());
        if (winsBefore == 0) LogEvent("first_win", logLevel());
        Prefs::SetInt(win, SaturatingAdd(winsBefore, 1));
        LogEvent(win);
    } else if (state == GameState::GameOver) {
        LogEvent("lose_level", logLevel());
        LogEvent(fmt::format("lose_{}", level));
    }
}
