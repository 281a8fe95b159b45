/// The game's toolbox: the game clock, the texts of numbers and durations, and a few values that everyone shares.
#pragma once

#include <string>

#include "framework/PerRun.h"

class Object;

namespace Util {

/// The world object on which the pointer was last pressed.
inline Handle<Object> objClick;
/// The farm has been entered in this run.
inline PerRun<bool> isPlayMinigame;
inline PerRun<bool> tempVn;
/// The ship order last selected in the harbor panel.
inline PerRun<int> IndexOrderHarbor;

bool isVietnamese();
bool IsMouseOverUI();

// ---- The clock, in seconds

/// The local date and time without the year, at 30 days a month. Never subtract two readings: use a `Stamp`.
int timeNow();
/// When the farm was last left; 0 before that.
int timeOut_farm();
void SetTimeOut_farm(int gameClock);
/// Since the farm was last left. Never negative. A timer asks `TimeAway::Claim` instead.
int timeOffline();
constexpr int GetTimeSeconds(int time) { return time; }

// ---- Texts

/// A count in short: "999", "1.5K", "2.5M". An `int` takes the other overload, so cast it.
std::string Convert(double input);
/// At least two digits: "07".
std::string Convert(int i);
/// "1d 01h 02m 05s", without the parts that are 0.
std::string ConvertTime(int timeConvert);
/// "02:05", "01:02:05" or "03:01:02:05".
std::string ConvertTime2(int second);
/// "9 Am", "12 Pm", "3 Pm", or their Vietnamese forms.
std::string ConvertTime24H(int hour);
/// "02:05" or "73:02:05".
std::string ConvertTimeClock(int timeConvert);
/// "1 day 2 hour 3 mins ".
std::string ConvertTimeMinute(int time);
/// The days and the largest unit after them: "1 day 2 hour of production".
std::string GetTextDesTime(int time);
/// With one separator, before the last three digits: "1,005".
std::string ConvertNumber(int number);

}  // namespace Util
