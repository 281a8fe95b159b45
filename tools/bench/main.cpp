/*
 * Runs the chosen measurement sections, or all of them when none is named, then prints how many
 * budgets were missed and makes that count the exit status. With `--write-farm` it copies the full
 * farm's save and measures nothing.
 */
#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/LaunchOptions.h"
#include "bench/Figures.h"
#include "bench/FullFarm.h"
#include "bench/Measurements.h"
#include "engine/base/Log.h"

namespace {

int RunBench(const std::vector<std::string>& arguments) {
    const std::vector<std::pair<std::string, void (*)()>> sections{
        {"frames", MeasureFrames}, {"drawing", MeasureDrawing}, {"tour", MeasureTour},
        {"start", MeasureStart},   {"playing", MeasurePlaying}, {"trips", MeasureTrips}};
    std::vector<std::string> chosen;
    std::string farmFolder;
    CLI::App parser("Measures Clover Acres against the budgets of docs/performance.md.", "bench");
    parser.add_option("SECTION", chosen, "Without any, all are run")->check(CLI::IsMember(sections));
    parser.add_option("--write-farm", farmFolder, "Only write the full farm's save, to play or profile it")
        ->type_name("DIR");
    if (const std::optional<int> status = ParseArguments(parser, arguments)) return *status;

    Log::SetConsoleLevel(LogLevel::Warning);
    if (!farmFolder.empty()) {
        // The temporary farm lives until the end of this statement, so its folder is copied before
        // its destructor runs.
        std::filesystem::copy(FullFarm(FullFarm::Clock::System).Folder(), farmFolder);
        return EXIT_SUCCESS;
    }
    for (const auto& [name, measure] : sections) {
        // The table sets the order, not the command line: "trips frames" runs frames first, and a
        // section named twice runs once.
        if (chosen.empty() || std::ranges::count(chosen, name) > 0) measure();
    }
    fmt::print("\nBudgets missed: {}\n", Report::MissedCount());
    return Report::MissedCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return RunBench({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
