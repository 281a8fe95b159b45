/*
 * Declares the options on a parser, whose checks and callbacks write into a LaunchOptions record,
 * and turns the outcome of parsing into an exit status or leave to go on. Declare has to run
 * before ParseArguments, and the record must stay in place until parsing is done, since the parser
 * holds references to its fields. Text that a check or ParseSize refuses surfaces as a
 * CLI::ParseError, which ParseArguments catches.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdio>

#include "data/PlayMarks.h"
#include "engine/device/Device.h"
#include "framework/EnumNames.h"

namespace {

constexpr int UsageStatus = 2;
constexpr int SmallestSide = 100;
constexpr int LargestSide = 8192;

Vec2i ParseSize(const std::string& text) {
    Vec2i size;
    char extra = 0;
    // The trailing %c catches leftovers: 1280x720 fills two fields and passes, 1280x720p fills
    // three and is refused. Five characters at most are read for a side, so no number overflows
    // before the range check.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        std::min(size.x, size.y) < SmallestSide || std::max(size.x, size.y) > LargestSide) {
        throw CLI::ValidationError("--size", fmt::format("{} is not a size such as 1280x720, with sides from {} to {}",
                                                         text, SmallestSide, LargestSide));
    }
    return size;
}

// The parser takes an empty answer as acceptance and any other as the error text. Only the part
// before the first separator is judged, so en_US.UTF-8 passes as en, while the option keeps the
// whole text.
std::string CheckLanguage(const std::string& code) {
    const std::string language = code.substr(0, code.find_first_of("_-."));
    const bool isCode = (language.size() == 2 || language.size() == 3) &&
                        std::ranges::all_of(language, [](unsigned char letter) { return std::isalpha(letter); });
    return isCode ? "" : code + " is not a language code such as en or vi";
}

}  // namespace

void LaunchOptions::Declare(CLI::App& parser) {
    const std::vector<std::string> variants = NamesOf<BuildMarketing>();
    // The IsMember check runs before this callback and takes its names from the same enum, so
    // value() has something to return.
    const auto setVariant = [this](const std::string& name) { game.variant = ParseEnum<BuildMarketing>(name).value(); };
    const auto setSize = [this](const std::string& text) { engine.screenSize = ParseSize(text); };
    // An empty saveFolder makes the game choose the host's folder at start, so an empty name given
    // on purpose is refused instead of falling back to it.
    const auto checkFolder = [](const std::string& path) { return path.empty() ? "name a folder" : ""; };

    // Options copy these defaults when they are added, so this has to precede them.
    parser.option_defaults()->take_last();
    parser.set_version_flag("--version", Device::ProductName() + " " + Device::Version());
    parser.add_option("--save", engine.saveFolder, "Folder of save.db")->type_name("DIR")->check(checkFolder);
    parser.add_option_function<std::string>("--variant", setVariant, "Which part of the game to play")
        ->type_name("NAME")
        ->check(CLI::IsMember(variants));
    parser.add_option("--language", engine.device.language, "Device language, such as en or vi")
        ->type_name("CODE")
        ->check(CheckLanguage);
    parser.add_option_function<std::string>("--size", setSize, "Screen in pixels")->type_name("WxH");
    parser.add_flag("--test-switch", game.isTest, "Show the testers' buttons");
}

std::optional<int> ParseArguments(CLI::App& parser, const std::vector<std::string>& arguments) {
    try {
        parser.failure_message(CLI::FailureMessage::help);
        // This overload of parse pops arguments from the back, so it needs them last first.
        parser.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
        return {};
    } catch (const CLI::ParseError& error) {
        // Requests for help or the version also arrive as exceptions, with code 0; the library's
        // various error codes all become 2.
        return parser.exit(error) == 0 ? 0 : UsageStatus;
    }
}

EngineOptions WithGameRules(EngineOptions options) {
    options.showsLessPlay = PlayMarks::ShowsLessPlay;
    return options;
}
