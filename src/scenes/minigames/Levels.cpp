#include "scenes/minigames/Levels.h"

#include "engine/base/Assets.h"

std::vector<Template> LoadLevels(const std::string& game, LevelBuilder build) {
    const std::string folder = "levels/" + game;
    std::vector<Template> levels;
    for (const std::string& name : Assets::List(folder, ".json")) {
        levels.emplace_back(game + "_" + name, [build, file = folder + "/" + name + ".json"](Object& root) {
            build(root, Assets::ReadJson(file));
        });
    }
    return levels;
}
