/// Reads stored dates and counts down to them.
#pragma once

#include <string>

#include "engine/device/DateTime.h"

namespace DateTimeConverter {

/// From the form that `DateTime::Text` writes; the start of 1999 for any other text.
DateTime ToDateTime(const std::string& time);
/// "02:05" or "01:02:05" until `pointTime`, without the whole days; empty once it has come.
std::string ToCountDown(DateTime pointTime);

}  // namespace DateTimeConverter
