/*
 * Converts between calendar fields and a count of seconds, treating the fields as universal time
 * so that no time zone or summer time shifts them. `Parse` relies on the same conversion to check
 * its input.
 */
#include "engine/device/DateTime.h"

#include <fmt/core.h>

#include <cstdio>
#include <ctime>

namespace {

constexpr int FirstCalendarYear = 1900;

}  // namespace

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    DateTime time;
    char extra = 0;
    // The last conversion catches trailing text: anything after the seconds makes seven fields.
    const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &time.year, &time.month, &time.day,
                                   &time.hour, &time.minute, &time.second, &extra);
    // `timegm` carries impossible dates over, so 2023-02-30 comes back as 2023-03-02 and is
    // refused.
    if (fields != 6 || FromSeconds(time.ToSeconds()) != time) return {};
    return time;
}

std::string DateTime::Text() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

DateTime DateTime::FromSeconds(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    // The C library counts years from 1900 and months from 0.
    return {
        parts.tm_year + FirstCalendarYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::int64_t DateTime::ToSeconds() const {
    std::tm parts{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - FirstCalendarYear};
    return timegm(&parts);
}
