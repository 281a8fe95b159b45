/*
 * Reads the command line, sweeps the chosen levels one after another and prints the winning orders
 * and the faults of each. A level with faults does not stop the run: they are added up, and the
 * exit status is success only if the total is zero.
 */
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <optional>
#include <thread>

#include "engine/base/Log.h"
#include "sweep/Sweep.h"

namespace {

struct SweepOptions {
    std::vector<std::string> games{"tower", "rescue", "farmrescue"};
    std::string host;
    int level = 0;
    std::string share = "full";
    // hardware_concurrency may return 0 when the number is unknown, so at least one job is kept.
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    bool isVerbose = false;

    // Gives nothing when the sweep should go on, or else the exit status to stop with. A request
    // for help also arrives as a ParseError, with a status of success.
    std::optional<int> Parse(const std::vector<std::string>& arguments) {
        CLI::App parser(
            "Plays every order of every subset of each mini-game level's controls, at paces from 0.1 to "
            "5 s between moves, and checks that exactly its solutions win. See docs/levels.md.",
            "sweep");
        // A given game replaces the default three, and the last one counts: "--game tower --game
        // rescue" sweeps rescue alone.
        parser.add_option("--game", games, "tower, rescue or farmrescue; all by default")->take_last()->expected(1);
        parser.add_option("--host", host, "Only this host of the game: idle or infarm for farmrescue");
        // Zero is refused here, as it is the default that stands for all levels.
        parser.add_option("--level", level, "Only this level, from 1")->check(CLI::PositiveNumber);
        parser.add_option("--share", share, "quick or full")->check(CLI::IsMember({"quick", "full"}));
        parser.add_option("--jobs", jobs, "Attempts at a time")->check(CLI::PositiveNumber);
        parser.add_flag("--verbose", isVerbose, "Print every attempt");
        try {
            // This overload of parse takes its arguments from the back, so they are passed in
            // reverse.
            parser.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
            return {};
        } catch (const CLI::ParseError& error) {
            return parser.exit(error);
        }
    }
};

int Sweep(const std::vector<std::string>& arguments) {
    SweepOptions options;
    if (const std::optional<int> status = options.Parse(arguments)) return *status;
    // Set before any worker is forked, so that the workers inherit it.
    Log::SetConsoleLevel(LogLevel::Error);
    const Paces paces = Paces::Named(options.share);
    int faultCount = 0;
    for (const std::string& game : options.games) {
        for (const Host& host : HostsOf(game)) {
            if (!options.host.empty() && host.name != options.host) continue;
            for (const Level& level : TappedLevels(game, host)) {
                if (options.level != 0 && level.number != options.level) continue;
                const std::vector<Played> played = PlayEveryOrder(level, paces, options.jobs);
                fmt::print("{} under the {} host: {} attempts\n", level.ObjectName(), host.name, played.size());
                if (options.isVerbose) {
                    for (const auto& [attempt, outcome] : played) {
                        fmt::print("  [{}] {} +{} r{}: {}\n", fmt::join(attempt.order, ", "), attempt.gap,
                                   attempt.delay, attempt.replays, outcome);
                    }
                }
                for (const std::string& line : Winners(played)) fmt::print("  {}\n", line);
                const std::vector<std::string> faults = Faults(level, played);
                for (const std::string& fault : faults) fmt::print("  FAILED: {}\n", fault);
                faultCount += static_cast<int>(faults.size());
                // Shows each level's results as soon as they are ready, even when the output goes
                // to a pipe or a file.
                std::fflush(stdout);
            }
        }
    }
    fmt::print("{} faults\n", faultCount);
    return faultCount == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // Changes only if Sweep returns, so a run that an exception cuts short does not end in
    // success.
    int status = EXIT_FAILURE;
    Guarded([&] { status = Sweep({argv + 1, argv + argc}); });
    return status;
}
