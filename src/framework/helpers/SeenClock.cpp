#include "framework/helpers/SeenClock.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Device.h"
#include "engine/store/Prefs.h"
#include "engine/time/Time.h"
#include "framework/PerRun.h"

namespace {

/// Seconds since 1970 in universal time.
constexpr std::string_view MarkKey = "clockSeen";
/// The end of the year 9999, past which no clock reads: a larger mark is damage, and is ignored.
constexpr std::int64_t LatestMark = 253402300799;
/// Sixty frames of a sixtieth may add up to a hair under a second.
constexpr double FrameSlack = 1e-5;

struct Mark {
    std::int64_t seconds = 0;
    /// `Time::RealNow` when the mark was `seconds`.
    double realAt = 0;
};

PerRun<Mark> mark;

std::int64_t StoredMark() {
    const std::int64_t stored = Prefs::GetInt64(MarkKey);
    return stored > 0 && stored <= LatestMark ? stored : 0;
}

}  // namespace

std::int64_t SeenClock::Now() {
    Mark& seen = *mark;
    const double realNow = Time::RealNow();
    const auto run = seen.seconds + static_cast<std::int64_t>(std::floor(realNow - seen.realAt + FrameSlack));
    const std::int64_t latest = std::max({run, Device::AbsoluteSeconds(), StoredMark()});
    if (latest > run) seen = {latest, realNow};
    return latest;
}

DateTime SeenClock::LocalNow() {
    const std::int64_t ahead = Now() - Device::AbsoluteSeconds();
    return DateTime::FromSeconds(Device::Now().ToSeconds() + ahead);
}

void SeenClock::Store() { Prefs::SetInt64(MarkKey, Now()); }
