/// The names and tags that wire a farm-rescue level together, and the two posts that most of its pieces make.
#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace MG3 {

namespace Tags {
inline constexpr const char* Stop = "stop";
inline constexpr const char* Enemy = "enemy";
inline constexpr const char* Stone = "da";
inline constexpr const char* Drill = "muikhoan";
inline constexpr const char* Bait = "duiga";
inline constexpr const char* Raft = "draft";
}  // namespace Tags

namespace Names {
// Actors and stones.
inline constexpr const char* Tiger = "Tiger";
inline constexpr const char* Crocodile = "Crocodile";
inline constexpr const char* Leopard = "bao";
inline constexpr const char* MovingRaft = "raft_move";
inline constexpr const char* HangingStone = "MaxMa";
// Keys. An actor that a key has moved takes the first as its name.
inline constexpr const char* AnimalDone = "animal_done";
inline constexpr const char* Animal = "animal";
inline constexpr const char* AnimalFollow = "animal_follow";
// Stops.
inline constexpr const char* AnimalDoneStop = "StopHanlde";
inline constexpr const char* AnimalStop = "StopHanlde_follow";
inline constexpr const char* LeftStop = "StopHanlde (1)";
inline constexpr const char* RightStop = "StopHanlde (2)";
inline constexpr const char* Landing = "StopHanlde_disable_raft";
}  // namespace Names

/// Tells the pieces of that name to act, and sends the hero to `posPlayerMoveTo` if there is one.
void PostKey(std::string name, Handle<Object> posPlayerMoveTo = {});
void PostDestroyEffect(Vec2 position);

}  // namespace MG3
