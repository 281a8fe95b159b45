/// Gives each of the farm's timers its time away exactly once.
///
/// The timers are restored one after another over the farm's first seconds, all from the one offline stamp. If the run
/// ends among them, a new stamp would rob the later ones and the old stamp would pay the earlier ones twice. So until
/// the last is restored the old stamp stays, and each timer that has started keeps a stamp of its own.
#pragma once

#include <string_view>

namespace TimeAway {

/// The seconds that have passed for this timer while it was not running. A timer calls it whenever it starts to run,
/// afresh too, and deducts the answer in the same frame.
int Claim(std::string_view timerKey);

// ---- For the farm's controller

void BeginRestore();
void EndRestore();
/// Records that every running timer is up to date now.
void StampNow();

}  // namespace TimeAway
