/*
 * Lists a game's level files and wraps each in a template whose builder reads and parses the JSON
 * when the template is built, not while listing.
 */
#include "scenes/minigames/Levels.h"

#include "engine/base/Assets.h"

#include <fmt/core.h>

std::vector<Template> LoadLevels(const std::string& game, LevelBuilder build) {
    const std::string folder = "levels/" + game;
    std::vector<Template> levels;
    for (const std::string& name : Assets::List(folder, ".json")) {
        const std::string file = fmt::format("{}/{}.json", folder, name);
        levels.emplace_back(fmt::format("{}_{}", game, name),
                            [build, file](Object& root) { build(root, Assets::ReadJson(file)); });
    }
    return levels;
}
