/// The names under which the save and the analytics know the three mini-games.
#pragma once

#include <array>

namespace MiniGameVersion {

inline constexpr const char* Tower = "v1";
inline constexpr const char* Rescue = "v2";
inline constexpr const char* FarmRescue = "v3";
/// In the order in which they take turns.
inline constexpr std::array All{Tower, Rescue, FarmRescue};

}  // namespace MiniGameVersion
