/*
 * Works out how long each timer was away, from the shared farm stamp and, during a restore, from a
 * stamp per timer. `Claim` depends on `isRestoring`, so the restore has to be bracketed by
 * `BeginRestore` and `EndRestore`.
 */
#include "farm/world/TimeAway.h"

#include <set>

#include "engine/store/Prefs.h"
#include "framework/helpers/Stamp.h"
#include "framework/helpers/Util.h"

namespace {

PerRun<bool> isRestoring;
/// The store keys of the stamps of the timers that have started during the restore.
PerRun<std::set<std::string>> ownStamps;

}  // namespace

int TimeAway::Claim(std::string_view timerKey) {
    if (!isRestoring) return Util::timeOffline();

    const std::string key = fmt::format("timeout:{}", timerKey);
    int seconds = Util::timeOffline();
    if (Prefs::Has(key)) {
        const int own = Stamp::SecondsSince(key);
        // A stamp left by an interrupted restore caps the answer: 600 seconds by the farm and 40
        // by its own give 40.
        seconds = Util::timeOut_farm() > 0 ? std::min(seconds, own) : own;
    }
    Stamp::Write(key);
    ownStamps->insert(key);
    return seconds;
}

void TimeAway::BeginRestore() {
    isRestoring = true;
    ownStamps->clear();
}

void TimeAway::EndRestore() {
    isRestoring = false;
    for (const std::string& key : *ownStamps) Stamp::Delete(key);
    // `isRestoring` is already false here, so this renews the shared stamp.
    StampNow();
}

void TimeAway::StampNow() {
    if (!isRestoring) return Util::SetTimeOut_farm(Util::timeNow());
    for (const std::string& key : *ownStamps) Stamp::Write(key);
}
