/// A date and a time of day, as a calendar and a wall clock show them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

struct DateTime {
    int year = 1970;
    /// From 1.
    int month = 1;
    /// From 1.
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// From "YYYY-MM-DD HH:MM:SS"; none for other text, and for a day or time that does not exist.
    static std::optional<DateTime> Parse(const std::string& text);
    /// The form that `Parse` reads.
    std::string Text() const;

    // Seconds since the start of 1970 on the same wall clock: for differences and sums of dates.
    static DateTime FromSeconds(std::int64_t seconds);
    std::int64_t ToSeconds() const;

    auto operator<=>(const DateTime&) const = default;
};
