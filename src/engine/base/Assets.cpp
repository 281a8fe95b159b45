/*
 * Resolves asset names against one root folder, found on first use and then kept, and reads or
 * lists what is there. A failed read or parse goes through `FailDamaged`, which notes the file by
 * way of `ReportDamaged` and then throws. The notes wait until `TakeDamaged` collects them.
 */
#include "engine/base/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace Assets {
namespace {

/// What the player can do about a damaged install.
constexpr std::string_view Remedy = "reinstall the game";

// `noted` only grows, and so remembers what was already reported; `untold` is emptied by
// `TakeDamaged`. A file that fails again after being collected is therefore not handed out twice.
std::vector<std::string> noted;
std::vector<std::string> untold;

fs::path FindRoot() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share" / "clover-acres";
    // The folder beside the program wins when both exist, and is also the answer when neither
    // does.
    return fs::exists(programFolder / "assets") || !fs::exists(installed) ? programFolder / "assets" : installed;
}

}  // namespace

std::string PathOf(std::string_view name) {
    static const fs::path root = FindRoot();
    return root / name;
}

bool HasFolder(std::string_view folder) {
    std::error_code ignored;
    return fs::is_directory(PathOf(folder), ignored);
}

bool Exists(std::string_view name) {
    std::error_code ignored;
    return fs::is_regular_file(PathOf(name), ignored);
}

std::string Read(std::string_view name) {
    const std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) FailDamaged(name, fmt::format("cannot read the asset {}", PathOf(name)));
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

Json ReadJson(std::string_view name) {
    // Stays outside the `try`: a failed read already carries the remedy, and catching it here
    // would add that a second time.
    std::string text = Read(name);
    try {
        return Json::Parse(text, std::string(name));
    } catch (const std::exception& error) {
        FailDamaged(name, error.what());
    }
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    std::vector<std::string> names;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty list in place of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(folder), ignored)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(suffix)) names.push_back(name.substr(0, name.size() - suffix.size()));
    }
    std::ranges::sort(names);
    return names;
}

void FailDamaged(std::string_view file, std::string_view problem) {
    // No problem text is passed, so nothing is logged here; the exception below carries the
    // message.
    ReportDamaged(file, {});
    Fail("{}: {}", problem, Remedy);
}

void ReportDamaged(std::string_view file, std::string_view problem) {
    if (!problem.empty()) Log::Error("{}: {}", problem, Remedy);
    const std::string root = PathOf("");
    std::string name(file.starts_with(root) ? file.substr(root.size()) : file);
    if (std::ranges::find(noted, name) != noted.end()) return;
    noted.push_back(name);
    untold.push_back(std::move(name));
}

std::vector<std::string> TakeDamaged() { return std::exchange(untold, {}); }

}  // namespace Assets
