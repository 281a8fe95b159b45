/// A moment from which time is measured: the time away, a cool-down, the length of a run.
///
/// Saves hold moments on the game clock, which has no year and gives every month 30 days, so its differences are wrong
/// across a month's end. A stamp therefore keeps the absolute time too, in a second entry beside the stored one. That
/// time is the one that the game has seen (`SeenClock`), so no change of the clock makes a stamp credit a second twice.
#pragma once

#include <cstdint>
#include <string_view>

struct Stamp {
    /// As `Util::timeNow` reads.
    int gameClock = 0;
    /// Seconds since 1970 in universal time, as `SeenClock::Now` reads.
    std::int64_t absolute = 0;

    static Stamp Now();
    /// The moment that a bare reading of the game clock most likely stands for.
    static Stamp FromGameClock(int gameClock);
    /// Seconds since this moment, on the time that the game has seen; never below 0.
    int Age() const;

    /// Stores the game clock under `key` and the absolute time beside it.
    static void Write(std::string_view key, Stamp stamp = Now());
    static void Delete(std::string_view key);
    /// The age of the stamp under `key`; 0 when there is none, or it is 0 or less.
    static int SecondsSince(std::string_view key);
};
