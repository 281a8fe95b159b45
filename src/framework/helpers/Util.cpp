/*
 * Turns numbers and durations into display texts, and answers small questions about the language,
 * the pointer and the time away from the farm. The duration texts share one path: `Duration`
 * splits the seconds and `Part` writes a count with its unit, or nothing for 0. The moment of
 * leaving the farm is written and aged through `Stamp`, which keeps an absolute time beside the
 * game clock.
 */
#include "framework/helpers/Util.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/device/Device.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "framework/helpers/Stamp.h"

namespace {

// `Stamp` derives the key of its second entry from this one, so both are written together through
// `Stamp::Write`.
constexpr std::string_view TimeOutKey = "timeout";

/// The suffixes of the powers of 1000.
constexpr std::array<std::string_view, 30> format{"K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af",
                                                  "ag", "ah", "ai", "aj", "ak", "al", "am", "an", "ao", "ap",
                                                  "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az"};

constexpr std::array<std::string_view, 23> DecimalCommaLanguages{"bg", "cs", "da", "de", "el", "es", "fi", "fr",
                                                                 "hu", "id", "it", "nb", "nl", "pl", "pt", "ro",
                                                                 "ru", "sk", "sl", "sv", "tr", "uk", "vi"};

/// The shortest text of `value`, with the device's decimal separator.
std::string Decimal(double value) {
    std::string text = fmt::format("{}", value);
    if (std::ranges::count(DecimalCommaLanguages, Device::Language()) > 0) std::ranges::replace(text, '.', ',');
    return text;
}

/// Seconds, split up. A countdown that has overrun reads as 0.
struct Duration {
    explicit Duration(int time) : total(std::max(time, 0)) {}

    // Must stay the first member: members are initialised in the order of declaration, and the
    // others are worked out from it. 93784 splits into 1 day, 2 hours, 3 minutes and 4 seconds.
    int total;
    int days = total / 86400;
    int hours = total / 3600 % 24;
    int minutes = total / 60 % 60;
    int seconds = total % 60;
};

/// The count and its unit, or nothing for a count of 0.
std::string Part(int count, std::string_view unit, int digits = 1) {
    // `digits` is a least width, filled with zeros: 5 with a width of 2 gives "05".
    return count > 0 ? fmt::format("{:0{}}{}", count, digits, unit) : "";
}

}  // namespace

bool Util::isVietnamese() { return Device::Language() == "vi"; }

bool Util::IsMouseOverUI() { return Ui::IsPointerOver(); }

int Util::timeNow() { return Stamp::Now().gameClock; }

int Util::timeOut_farm() { return Prefs::GetInt(TimeOutKey); }

// The caller has only a game clock reading, so the absolute time is inferred from it before both
// are stored.
void Util::SetTimeOut_farm(int gameClock) { Stamp::Write(TimeOutKey, Stamp::FromGameClock(gameClock)); }

int Util::timeOffline() { return Stamp::SecondsSince(TimeOutKey); }

// `nearbyint` takes halves to the even neighbour; adding 0 turns its negative zero into a plain one.
std::string Util::Convert(double input) {
    // Negative inputs of any size end here too, so they get no suffix.
    if (input < 1000) return fmt::format("{:.0f}", std::nearbyint(input) + 0.0);
    double divisor = 1;
    for (const std::string_view suffix : format) {
        divisor *= 1000;
        const double count = input / divisor;
        if (count >= 1000) continue;
        // One decimal below 100 and none from there on: 1540 gives "1.5K" and 123456 gives "123K".
        return Decimal(count < 100 ? std::nearbyint(count * 10) / 10 : std::nearbyint(count)).append(suffix);
    }
    return Decimal(input / divisor);
}

std::string Util::Convert(int i) { return fmt::format("{:02}", i); }

std::string Util::ConvertTime(int timeConvert) {
    const Duration time(timeConvert);
    // 3605 gives "01h 05s", and 0 or less gives an empty text.
    return Part(time.days, "d ") + Part(time.hours, "h ", 2) + Part(time.minutes, "m ", 2) + Part(time.seconds, "s", 2);
}

std::string Util::ConvertTime2(int second) {
    const Duration time(second);
    // Below a day this is the clock form, which also drops the hours when they are 0.
    if (time.days == 0) return ConvertTimeClock(second);
    return fmt::format("{:02}:{:02}:{:02}:{:02}", time.days, time.hours, time.minutes, time.seconds);
}

std::string Util::ConvertTime24H(int hour) {
    constexpr int Noon = 12;
    // Takes an hour from 0 to 23 and does not wrap it; 15 gives "3 Pm".
    if (hour < Noon) return std::to_string(hour) + (isVietnamese() ? " giờ Sáng" : " Am");
    if (hour == Noon) return isVietnamese() ? "12 giờ Trưa" : "12 Pm";
    return std::to_string(hour - Noon) + (isVietnamese() ? " giờ Chiều" : " Pm");
}

std::string Util::ConvertTimeClock(int timeConvert) {
    const Duration time(timeConvert);
    // Days are folded into the hours: 262925 seconds are 3 days and 1 hour, so "73:02:05". Minutes
    // and seconds are `int` and so pick the two-digit `Convert`.
    return Part(time.days * 24 + time.hours, ":", 2) + Convert(time.minutes) + ":" + Convert(time.seconds);
}

std::string Util::ConvertTimeMinute(int time) {
    const Duration split(time);
    // Seconds are left out, so anything under a minute gives an empty text.
    return Part(split.days, " day ") + Part(split.hours, " hour ") + Part(split.minutes, " mins ");
}

std::string Util::GetTextDesTime(int time) {
    const Duration split(time);
    std::string largest = Part(split.hours, " hour ");
    // Each smaller unit is tried only while the larger ones are 0: 86430 gives "1 day 30 second of
    // production".
    if (largest.empty()) largest = Part(split.minutes, " mins ");
    if (largest.empty()) largest = Part(split.seconds, " second ");
    return Part(split.days, " day ") + largest + "of production";
}

std::string Util::ConvertNumber(int number) {
    // 1234567 gives "1234,567". The remainder is padded to three digits, or 1005 would read "1,5".
    // Negative numbers stay plain.
    return number < 1000 ? std::to_string(number) : fmt::format("{},{:03}", number / 1000, number % 1000);
}
