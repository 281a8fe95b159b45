/*
 * Pins the arithmetic and the texts of time and large numbers: saturating sums, seconds between
 * two calendar dates, shortened counts and spelt-out durations. The tests of time away set the
 * device clock, record a moment, move the clock and compare the seconds. A recorded moment is an
 * int in Prefs, beside which a stamp keeps an absolute entry, and the tests read times back both
 * with that entry and without it.
 */
#include "engine/device/Device.h"
#include "engine/store/Prefs.h"
#include "framework/helpers/DateTimeConverter.h"
#include "framework/helpers/Saturating.h"
#include "framework/helpers/Stamp.h"
#include "framework/helpers/Util.h"
#include "support/EngineTest.h"

namespace {

constexpr int Most = std::numeric_limits<int>::max();
constexpr int Least = std::numeric_limits<int>::min();
// Results out of range stop at the int limit on their side instead of overflowing, so Most times
// -2 ends at Least.
static_assert(SaturatingAdd(Most - 1, 5) == Most && SaturatingAdd(Least + 1, -5) == Least &&
              SaturatingAdd(7, -9) == -2);
static_assert(SaturatingMultiply(Most, 2) == Most && SaturatingMultiply(Most, -2) == Least &&
              SaturatingMultiply(-3, 4) == -12);

constexpr int Day = 86400;

using ClockTest = EngineTest;

// Leap years matter: 28 February to 1 March is one day in 2027 and two in 2028. A clock set back
// counts as 0 seconds, not as a negative time.
TEST_F(ClockTest, TimeAwayIsTrueAcrossTheCalendarWithOrWithoutTheAbsoluteEntry) {
    const struct {
        DateTime left, back;
        int seconds;
    } cases[] = {
        {{2027, 3, 10, 9}, {2027, 3, 10, 9, 1, 5}, 65}, {{2026, 12, 31, 23, 59}, {2027, 1, 1, 0, 1}, 120},
        {{2027, 1, 31, 23}, {2027, 2, 1, 1}, 7200},     {{2027, 2, 28, 12}, {2027, 3, 1, 12}, Day},
        {{2028, 2, 28, 12}, {2028, 3, 1, 12}, 2 * Day}, {{2027, 1, 2}, {2027, 12, 2}, 334 * Day},
        {{2027, 3, 10, 9}, {2027, 3, 9, 9}, 0},
    };
    for (const auto& [left, back, seconds] : cases) {
        SCOPED_TRACE(left.Text());
        // Each from a new save, as the clock goes back between some.
        engine.reset();
        // Without the reset above, the new engine would be built while the old one still exists,
        // since the assignment frees the old one last.
        engine = std::make_unique<Engine>(EngineOptions{.clock = left});
        Util::SetTimeOut_farm(Util::timeNow());
        // Written as a plain int with no absolute entry, so SecondsSince has to work from this
        // value alone.
        Prefs::SetInt("bare", Util::timeNow());
        const Stamp kept = Stamp::Now();
        Device::SetClock(back);
        EXPECT_EQ(Util::timeOffline(), seconds);
        EXPECT_EQ(Stamp::SecondsSince("bare"), seconds);
        EXPECT_EQ(kept.Age(), seconds);
    }
}

TEST_F(ClockTest, AStampKeepsItsStoredFormAndOutlastsAYear) {
    EXPECT_EQ(Util::timeOffline(), 0);
    Device::SetClock({2027, 1, 31, 1, 2, 3});
    Stamp::Write("timeout");
    // The time of day, 01:02:03, is 3600 + 120 + 3 = 3723 seconds on top of the whole days.
    EXPECT_EQ(Prefs::GetInt("timeout"), 61 * Day + 3723);
    Device::SetClock({2028, 1, 31, 1, 2, 3});
    EXPECT_EQ(Util::timeOffline(), 365 * Day);

    // The absolute entry no longer belongs to this value.
    Prefs::SetInt("timeout", Util::timeNow() - 30);
    EXPECT_EQ(Util::timeOffline(), 30);
    // A negative or a huge value counts as no time away.
    for (const int nonsense : {-5, Most}) {
        Prefs::SetInt("timeout", nonsense);
        EXPECT_EQ(Util::timeOffline(), 0);
    }
}

TEST_F(ClockTest, CountsAreShortened) {
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 1250 gives 1.2K. Letter pairs
    // start with aa at 1e15 and step by a thousand, so az, 25 steps on, is 1e90.
    const std::pair<double, const char*> cases[] = {
        {-0.2, "0"},     {2.5, "2"},       {3.5, "4"},  {999.4, "999"},  {1250, "1.2K"}, {1500, "1.5K"}, {12000, "12K"},
        {99999, "100K"}, {123456, "123K"}, {1e6, "1M"}, {2.5e6, "2.5M"}, {3e15, "3aa"},  {4e90, "4az"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(Util::Convert(count), text);
    // Beyond az the number itself grows: 5e93 / 1e90 = 5000. stod reads the leading number and
    // ignores what follows it.
    EXPECT_NEAR(std::stod(Util::Convert(5e93)), 5000, 1e-6);
    Device::Get().info.language = "vi";
    EXPECT_EQ(Util::Convert(1500.0), "1,5K");
    EXPECT_EQ(Util::ConvertTime24H(15), "3 giờ Chiều");
}

TEST_F(ClockTest, DurationsAreSpeltOut) {
    using namespace Util;
    // Day + 3725 is 1 day, 1 hour, 2 minutes and 5 seconds: ConvertTimeMinute stops at the
    // minutes, and GetTextDesTime at the two largest units. ConvertTimeClock lets the hours run
    // past 23, while ConvertTime2 adds fields for hours and days once they are reached.
    const std::tuple<std::string (*)(int), int, const char*> cases[] = {
        {ConvertTime, 0, ""},
        {ConvertTime, 120, "02m "},
        {ConvertTime, 3600, "01h "},
        {ConvertTime, Day + 3661, "1d 01h 01m 01s"},
        {ConvertTime2, -1, "00:00"},
        {ConvertTime2, 3599, "59:59"},
        {ConvertTime2, 3600, "01:00:00"},
        {ConvertTime2, Day + 3600, "01:01:00:00"},
        {ConvertTimeClock, Day + 5, "24:00:05"},
        {ConvertTime24H, 0, "0 Am"},
        {ConvertTime24H, 12, "12 Pm"},
        {ConvertTime24H, 23, "11 Pm"},
        {ConvertTimeMinute, Day + 3725, "1 day 1 hour 2 mins "},
        {GetTextDesTime, Day + 3725, "1 day 1 hour of production"},
        {GetTextDesTime, 125, "2 mins of production"},
        {GetTextDesTime, 5, "5 second of production"},
        {ConvertNumber, 999, "999"},
        {ConvertNumber, 1234005, "1234,005"},
    };
    for (const auto& [convert, value, text] : cases) EXPECT_EQ(convert(value), text) << value;
}

TEST_F(ClockTest, CountsDownToAStoredDate) {
    using namespace DateTimeConverter;
    Device::SetClock({2027, 3, 10, 9});
    EXPECT_EQ(ToCountDown(ToDateTime("2027-03-10 10:02:05")), "01:02:05");
    // Two days, 2 minutes and 5 seconds remain, and the text leaves the days out.
    EXPECT_EQ(ToCountDown(ToDateTime("2027-03-12 09:02:05")), "02:05");
    EXPECT_EQ(ToCountDown(Device::Now()), "");
    EXPECT_EQ(ToDateTime("").Text(), "1999-01-01 00:00:00");
}

}  // namespace
