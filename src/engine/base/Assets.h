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
/// Throws, naming the file, when it cannot be read or is not JSON.
Json ReadJson(std::string_view name);
/// The files directly in `folder` that end in `suffix`, without folder and suffix, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view suffix);

/// Notes that an installed file is missing or damaged, which only reinstalling mends, so that the player is told; and
/// throws `problem`, which names the file, with what to do about it. `file` is a name inside the asset folder, or a
/// path from `PathOf`.
[[noreturn]] void FailDamaged(std::string_view file, std::string_view problem);
/// The same for a file that the game does without: it logs the problem in place of throwing it.
void ReportDamaged(std::string_view file, std::string_view problem);
/// The names inside the asset folder of the files noted since the last call, each once. Main thread only.
std::vector<std::string> TakeDamaged();

}  // namespace Assets
