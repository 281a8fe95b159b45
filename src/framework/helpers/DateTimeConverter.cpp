/*
 * Parses stored dates, and measures the time left against `SeenClock` rather than the bare device
 * clock.
 */
#include "framework/helpers/DateTimeConverter.h"

#include "framework/helpers/SeenClock.h"
#include "framework/helpers/Util.h"

DateTime DateTimeConverter::ToDateTime(const std::string& time) {
    return DateTime::Parse(time).value_or(DateTime{1999});
}

std::string DateTimeConverter::ToCountDown(DateTime pointTime) {
    constexpr int SecondsPerDay = 86400;
    const std::int64_t left = pointTime.ToSeconds() - SeenClock::LocalNow().ToSeconds();
    // The remainder drops the whole days: 90000 seconds left show as "01:00:00", and exactly one
    // day as "00:00".
    return left > 0 ? Util::ConvertTimeClock(static_cast<int>(left % SecondsPerDay)) : "";
}
