/// The products that the rules name. The content check proves that the product table holds them.
#pragma once

#include <array>

namespace ProductName {

constexpr const char* Wheat = "Wheat";
constexpr const char* Corn = "Corn";
constexpr const char* Cherry = "Cherry";

constexpr const char* Egg = "Egg";
constexpr const char* Milk = "Milk";
constexpr const char* Bacon = "Bacon";
constexpr const char* Fleece = "Fleece";

constexpr const char* Saw = "Saw";
constexpr const char* Shovel = "Shovel";
constexpr const char* Hammer = "Hammer";
constexpr const char* Rope = "Rope";
constexpr const char* Axe = "Axe";
constexpr const char* Gunpowder = "Gunpowder";
constexpr const char* Plank = "Plank";
constexpr const char* Stone = "Stone";
constexpr const char* Nails = "Nails";
constexpr const char* RoofTiles = "Roof tiles";

/// What every feed's name contains.
constexpr const char* FeedMark = "Feed";

inline constexpr std::array StartingTools{Saw, Shovel, Hammer, Rope, Axe};

}  // namespace ProductName
