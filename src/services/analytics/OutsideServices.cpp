/*
 * Answers Firebase requests with a fault or a time-out, and keeps attribution counts in Prefs.
 * AppsflyerHelper holds its counts in an array indexed by eventId. LoadEvent has to fill that
 * array before SetEvent or SaveEvent runs, or counts that start from zero overwrite the saved
 * ones.
 */
#include "services/analytics/OutsideServices.h"

#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "framework/EnumNames.h"
#include "framework/helpers/Saturating.h"
#include "services/debug/DebugMode.h"

namespace {

void ReportUnavailable(const FirebaseHelper::StatusCallback& status = {}) {
    if (status) status(FirebaseStatus::Faulted);
    Log::Error("[Firebase] NULL");
}

bool IsAvailable() { return FirebaseHelper::instance && FirebaseHelper::IsConnected(); }

// The enumerator's name is the save key, so renaming an eventId abandons the count saved under the
// old name.
std::string_view KeyOf(std::size_t id) { return NameOf(static_cast<AppsflyerHelper::eventId>(id)); }

}  // namespace

void FirebaseHelper::Created() {
    try {
        // The first helper keeps the role; a later one leaves the instance alone.
        if (!instance) instance = this;
        if (dontDestroyOnLoad) Owner().SetParent(&World::Persistent());
    } catch (const std::exception& error) {
        Log::Error("[FirebaseHelper] Exception: {}", error.what());
    }
}

bool FirebaseHelper::IsConnected() { return Device::Info().reachability != Reachability::None; }

bool FirebaseHelper::isDebugMode() { return DebugMode::IsDebugMode(); }

void FirebaseHelper::FetchRemoteData(StatusCallback status, int /*cacheExpirationHours*/, float timeOut) {
    Log::Info("[Firebase] FetchRemoteData");
    if (!IsAvailable()) return ReportUnavailable(status);
    instance->StartRoutine(DoFetchRemoteData(std::move(status), timeOut));
}

Routine FirebaseHelper::DoFetchRemoteData(StatusCallback status, float timeOut) {
    Log::Info("[Firebase] DoFetchRemoteData");
    float elapsed = 0;
    // Whole frames are added up, so the wait can overshoot: a limit of 1 second with frames of 0.4
    // ends at 1.2. A limit of zero or less answers without waiting for a frame.
    while (elapsed < timeOut) {
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    if (status) status(FirebaseStatus::TimeOut);
    Log::Error("[Firebase] DoFetchRemoteData TimeOut {:.1f}", elapsed);
}

void FirebaseHelper::DoCheckStatus(const StatusCallback& status) {
    if (!instance) ReportUnavailable(status);
}

void FirebaseHelper::Subscribe() {
    if (!IsAvailable()) ReportUnavailable();
}

void FirebaseHelper::Unsubscribe() {
    if (!IsAvailable()) return ReportUnavailable();
    Log::Info("UnsubscribeAsync to {}", topic);
}

void AppsflyerHelper::LoadEvent() {
    for (std::size_t id = 0; id < counts_.size(); ++id) counts_[id] = Prefs::GetInt(KeyOf(id));
}

void AppsflyerHelper::SetEvent(eventId id, bool autoSave) {
    // An id outside the enumeration makes at() throw instead of writing past the array.
    int& count = counts_.at(static_cast<std::size_t>(id));
    count = SaturatingAdd(count, 1);
    // Without autoSave the new count lives only in memory until SaveEvent or a later saving call
    // for the same id.
    if (!autoSave) return;
    Prefs::SetInt(NameOf(id), count);
    Prefs::Save();
}

void AppsflyerHelper::SaveEvent() const {
    for (std::size_t id = 0; id < counts_.size(); ++id) Prefs::SetInt(KeyOf(id), counts_[id]);
    Prefs::Save();
}

void AppsflyerHelper::Log(eventId id) {
    SetEvent(id, true);
    ::Log::Info("[{}] Log {}", Owner().name, NameOf(id));
}

void AppsflyerHelper::LogUser(std::string_view eventName, const AnalyticsData& userData) const {
    ::Log::Info("LogUser {} {}", eventName, Analytics::ToJson(userData));
}
