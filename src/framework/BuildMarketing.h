/// The variant of the game: all of it, the farm alone, or one mini-game alone.
#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class BuildMarketing { AllGame, Farm, MiniGameTower, MiniGameRescue, MiniGameFarmRescue };

/// In the order of the enumeration.
constexpr std::array<std::string_view, 5> BuildMarketingNames{"AllGame", "Farm", "MiniGameTower", "MiniGameRescue",
                                                              "MiniGameFarmRescue"};

constexpr std::optional<BuildMarketing> ParseBuildMarketing(std::string_view name) {
    for (std::size_t index = 0; index < BuildMarketingNames.size(); ++index) {
        if (BuildMarketingNames[index] == name) return static_cast<BuildMarketing>(index);
    }
    return {};
}
