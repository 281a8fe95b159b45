#include "framework/helpers/Stamp.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <limits>

#include "engine/device/Device.h"
#include "engine/store/Prefs.h"
#include "framework/helpers/SeenClock.h"

namespace {

constexpr int Day = 86400;
constexpr int DaysPerMonth = 30;
constexpr int HalfYear = 183 * Day;

int GameClockOf(const DateTime& time) {
    return (time.month * DaysPerMonth + time.day) * Day + time.hour * 3600 + time.minute * 60 + time.second;
}

/// Holds "<game clock> <absolute time>". The first number shows whether it still belongs to the entry under `key`.
std::string CompanionKey(std::string_view key) { return fmt::format("{}_absolute", key); }

/// The seconds from the latest date of `year` that reads as `gameClock` and is not after `now`. There can be two such
/// dates, because the 31st reads like the 1st that follows it.
std::optional<std::int64_t> AgeInYear(int gameClock, int year, const DateTime& now) {
    for (int month = 12; month >= 1; --month) {
        const int intoMonth = gameClock - GameClockOf({year, month, 1});
        const std::int64_t seconds = DateTime{year, month, 1}.ToSeconds() + intoMonth;
        const DateTime date = DateTime::FromSeconds(seconds);
        if (date.year == year && date.month == month && date <= now) return now.ToSeconds() - seconds;
    }
    return {};
}

std::int64_t LikelyAge(int gameClock, const DateTime& now) {
    if (const auto age = AgeInYear(gameClock, now.year, now)) return *age;
    // A date still to come is last year's when that is the nearer one; otherwise the clock has been set back.
    if (const auto age = AgeInYear(gameClock, now.year - 1, now); age && *age < HalfYear) return *age;
    return GameClockOf(now) - gameClock;
}

}  // namespace

Stamp Stamp::Now() { return {GameClockOf(Device::Now()), SeenClock::Now()}; }

Stamp Stamp::FromGameClock(int gameClock) {
    return {gameClock, SeenClock::Now() - LikelyAge(std::max(gameClock, 0), Device::Now())};
}

int Stamp::Age() const {
    const std::int64_t now = SeenClock::Now();
    return static_cast<int>(now - std::clamp(absolute, now - std::numeric_limits<int>::max(), now));
}

void Stamp::Write(std::string_view key, Stamp stamp) {
    SeenClock::Store();
    Prefs::SetInt(key, stamp.gameClock);
    Prefs::SetString(CompanionKey(key), fmt::format("{} {}", stamp.gameClock, stamp.absolute));
}

void Stamp::Delete(std::string_view key) {
    Prefs::Delete(key);
    Prefs::Delete(CompanionKey(key));
}

int Stamp::SecondsSince(std::string_view key) {
    const int gameClock = Prefs::GetInt(key);
    if (gameClock <= 0) return 0;

    Stamp stamp;
    std::sscanf(Prefs::GetString(CompanionKey(key)).c_str(), "%9d %18" SCNd64, &stamp.gameClock, &stamp.absolute);
    return (stamp.gameClock == gameClock && stamp.absolute != 0 ? stamp : FromGameClock(gameClock)).Age();
}
