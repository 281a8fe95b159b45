/// The latest time that the game has seen, on which time away and every cool-down are measured.
///
/// It never goes back. While the clock reads earlier, it moves on with the time that the game runs, so a clock set back
/// credits nothing until it has passed the mark again, and setting it forward once more credits no second twice. The
/// mark is stored with whatever is measured on it, in the same frame, so that no stored moment is later than the stored
/// mark, wherever a run ends.
#pragma once

#include <cstdint>

#include "engine/device/DateTime.h"

namespace SeenClock {

/// Seconds since 1970 in universal time: the clock, or the mark and the seconds run since it while the clock is behind.
std::int64_t Now();
/// The local date and time at `Now`.
DateTime LocalNow();
/// Stores the mark. Whatever credits time up to `Now` calls it in the same frame.
void Store();

}  // namespace SeenClock
