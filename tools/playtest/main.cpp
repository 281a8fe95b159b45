/*
 * Starts a play session: reads the options, gets the commands from a script, standard input or a
 * state that is taken over, and hands all of it to `Runner`. A named script needs two passes over
 * the options, because the first one finds the script and the script can add options of its own.
 * The `RunState` belongs to `main`, which removes the temporary folder recorded there once play
 * has ended.
 */
#include <CLI/CLI.hpp>

#include "engine/store/Files.h"
#include "playtest/Runner.h"

namespace {

struct PlaytestOptions {
    LaunchOptions launch;
    std::string script;
    std::size_t run = 1;
    std::optional<int> resumeFrom;

    /// Answers the status to exit with, or none to go on.
    std::optional<int> Parse(const std::vector<std::string>& arguments) {
        // Runs during parsing and throws CLI11's own error type, so a bad time is reported like
        // any other bad option.
        const auto setClock = [this](const std::string& text) {
            launch.engine.clock = DateTime::Parse(text);
            if (!launch.engine.clock)
                throw CLI::ValidationError("--clock", text + " is not a time such as \"2027-03-10 09:00:00\"");
        };
        CLI::App parser("Plays Clover Acres without a window. The commands are in docs/playtest.md.", "playtest");
        launch.Declare(parser);
        parser.add_option_function<std::string>("--clock", setClock, "Local time at launch")->type_name("TIME");
        parser.add_option("--seed", launch.engine.seed, "Seed of all randomness")->type_name("N");
        parser.add_option("--run", run, "Which of the script's #! lines to take options from, from 1")->type_name("N");
        parser.add_option("--resume", resumeFrom)->group("");
        parser.add_option("SCRIPT", script, "Without one, commands come from standard input")->multi_option_policy();
        return ParseArguments(parser, arguments);
    }
};

/// Loads the script, and puts its own options before those of the command line, which so override them.
void LoadScript(const PlaytestOptions& options, RunState& state, std::vector<std::string>& arguments) {
    const std::vector<ScriptLine> lines = ReadScript(options.script);
    state.pending.assign(lines.begin(), lines.end());
    std::vector<std::vector<std::string>> runs = RunsOf(lines);
    // A script without such lines counts as one run without options, so the default run 1 works
    // and run 2 is refused.
    if (runs.empty()) runs.emplace_back();
    if (options.run < 1 || options.run > runs.size()) Fail("{} has only runs 1 to {}", options.script, runs.size());
    arguments.insert(arguments.begin(), runs[options.run - 1].begin(), runs[options.run - 1].end());
}

int Play(std::vector<std::string> arguments, RunState& state) {
    PlaytestOptions options;
    if (const std::optional<int> status = options.Parse(arguments)) return *status;
    if (options.resumeFrom) {
        // The state replaces the empty one as a whole, and the script is not loaded again.
        state = RunState::TakeOver(*options.resumeFrom);
    } else if (!options.script.empty()) {
        LoadScript(options, state, arguments);
        // Parses into the same `options`, now with the script's own in front. The command line is
        // still among the arguments, so its values are set again.
        if (const std::optional<int> status = options.Parse(arguments)) return *status;
    }

    // A reference, so that the folder chosen below reaches `Runner` through `options.launch`.
    std::string& saveFolder = options.launch.engine.saveFolder;
    if (saveFolder.empty()) {
        // A state that was taken over may bring its folder along, which is then kept in use. With
        // a folder given by the user this stays empty, and `main` deletes nothing.
        if (state.temporaryFolder.empty()) state.temporaryFolder = Files::MakeTemporaryFolder();
        saveFolder = state.temporaryFolder;
    }
    Runner(options.launch, state, arguments, !options.script.empty()).Run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    RunState state;
    // Stands unless `Play` returns, so an exception inside it leaves the failure in place.
    int status = EXIT_FAILURE;
    Guarded([&] { status = Play({argv + 1, argv + argc}, state); });
    if (!state.temporaryFolder.empty()) Files::DeleteFolder(state.temporaryFolder);
    return status;
}
