/*
 * Runs the bot from the command line. The arguments fill the launch and bot options, the bot
 * plays, and whatever went wrong, be it a thrown error or a fault in the pace, ends up in one
 * list. That list is printed after the summary and decides the exit status.
 */
#include <CLI/CLI.hpp>

#include "bot/Bot.h"

namespace {

int PlayThrough(const std::vector<std::string>& arguments) {
    LaunchOptions launch;
    BotOptions options;
    std::string shot;
    CLI::App parser("Plays Clover Acres through by gestures, and checks its pace. See docs/content.md.", "bot");
    launch.Declare(parser);
    parser.add_option("--seed", launch.engine.seed, "Seed of all randomness")->type_name("N");
    parser.add_option("--level", options.level, "The farm level to reach")->type_name("N");
    parser.add_option("--set-up", options.setUp, "A play script that prepares the save")->type_name("FILE");
    parser.add_flag("--everything", options.makesEverything, "Also make every product that this level opens");
    parser.add_flag("--verbose", options.isVerbose, "Print each chore");
    parser.add_option("--shot", shot, "Save the screen as the run ends")->type_name("FILE.png");
    if (const std::optional<int> status = ParseArguments(parser, arguments)) return *status;

    Log::SetConsoleLevel(LogLevel::Warning);
    Bot bot(launch, options);
    std::vector<std::string> faults;
    try {
        bot.Play();
        faults = bot.Findings().PaceFaults();
    } catch (const std::exception& error) {
        // Takes the place of the pace check, which is not reached when the play throws; the
        // summary and the shot still follow.
        faults = {error.what()};
    }
    bot.Findings().PrintSummary();
    if (!shot.empty()) bot.SaveShot(shot);
    for (const std::string& fault : faults) fmt::print("FAILED: {}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // Stays a failure unless PlayThrough returns, for instance when making the bot throws, which
    // happens outside the try block.
    int status = EXIT_FAILURE;
    Guarded([&] { status = PlayThrough({argv + 1, argv + argc}); });
    return status;
}
