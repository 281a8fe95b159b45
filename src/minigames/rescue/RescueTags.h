/// The tags by which the pieces of the rescue game know each other.
#pragma once

namespace RescueTags {

inline constexpr const char* Hero = "Player";
inline constexpr const char* Stone = "da";
/// The harmless block that plugs a gap.
inline constexpr const char* BridgeStone = "da1";
inline constexpr const char* CannonBall = "dan";
inline constexpr const char* Bait = "duiga";
inline constexpr const char* Coin = "coin";
inline constexpr const char* Ground = "ground";

}  // namespace RescueTags
