/// The files that ship with the game, named by their path inside the asset folder: "tables/shop.json".
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Json;

namespace Assets {

/// Where the file is: under assets/ beside the program, or in the installed game's share folder.
std::string PathOf(std::string_view name);
bool Exists(std::string_view name);
bool HasFolder(std::string_view folder);
/// Throws, naming the file, when it cannot be read.
std::string Read(std::string_view name);
Json ReadJson(std::string_view name);
/// The files directly in `folder` that end in `suffix`, without folder and suffix, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view suffix);

}  // namespace Assets
