/*
 * Drives a run line by line: Run takes lines from NextLine, has Step pass them to the interpreter,
 * and hands over to End when a command asks for an ending or the lines run out. A scripted run
 * lets the first failure through to Run, which adds the line's place; otherwise Step answers with
 * the error and goes on.
 */
#include "playtest/Runner.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/base/Json.h"
#include "engine/device/Device.h"
#include "engine/store/Files.h"

namespace {

/// Byte by byte: whatever a buffer had read ahead would be lost in a relaunch.
std::optional<std::string> ReadInputLine() {
    std::string line;
    for (char letter = 0; read(STDIN_FILENO, &letter, 1) == 1; line += letter) {
        if (letter == '\n') return line;
    }
    // Input that ends without a newline still yields its last line, while an empty line yields an
    // empty string, not none.
    return line.empty() ? std::nullopt : std::optional(line);
}

void Answer(bool isOk, const std::string& members) {
    fmt::print("{{\"ok\": {}{}{}}}\n", isOk, members.empty() ? "" : ", ", members);
    // Without the flush, an answer could sit in the buffer while whoever reads a pipe waits for
    // it.
    std::fflush(stdout);
}

}  // namespace

Runner::Runner(const LaunchOptions& options, RunState& state, std::vector<std::string> arguments, bool isScripted)
    : state_(state),
      arguments_(std::move(arguments)),
      isScripted_(isScripted),
      driver_(options),
      interpreter_(driver_, state, options.engine.seed) {
    // Checks at the end of each frame too, so a logged error stops a long command midway.
    if (isScripted_) driver_.frameEnded.Connect(&interpreter_, [this] { interpreter_.CheckErrors(); });
}

void Runner::Run() {
    std::string place = "at the end";
    try {
        while (const std::optional<ScriptLine> line = NextLine()) {
            place = fmt::format("{}:{}: {}", line->file, line->number, line->text);
            if (const std::optional<Ending> ending = Step(*line)) return End(*ending);
        }
        End({});
    } catch (const std::exception& error) {
        Fail("{}\n    {}", place, error.what());
    }
}

std::optional<ScriptLine> Runner::NextLine() {
    if (state_.pending.empty()) {
        const std::optional<std::string> text = isScripted_ ? std::nullopt : ReadInputLine();
        return text ? std::optional(ScriptLine{.text = *text}) : std::nullopt;
    }
    // Taken off before it runs, so that a relaunch hands over only the lines after it.
    const ScriptLine line = state_.pending.front();
    state_.pending.pop_front();
    return line;
}

std::optional<Ending> Runner::Step(const ScriptLine& line) {
    try {
        const std::optional<Outcome> outcome = interpreter_.Run(line);
        if (!outcome) return {};
        if (isScripted_) interpreter_.CheckErrors();
        // A script's plain successes stay silent; with standard input, every command gets an
        // answer.
        if (!isScripted_ || !outcome->members.empty()) Answer(true, outcome->members);
        return outcome->ending;
    } catch (const std::exception& error) {
        if (isScripted_) throw;
        Answer(false, R"("error": )" + Json::Quote(error.what()));
        return {};
    }
}

void Runner::End(const Ending& ending) {
    if (!ending.isKill) driver_.Quit();
    // Comes after Quit, so that errors logged while quitting count as well.
    if (isScripted_) interpreter_.CheckErrors();
    if (ending.relaunchAfterSeconds) {
        Device::AdvanceClock(*ending.relaunchAfterSeconds);
        arguments_.push_back("--clock=" + Device::Now().Text());
        // Counted before HandOver, which saves the state and does not come back.
        ++state_.relaunches;
        state_.HandOver(arguments_);
    }
    if (ending.isKill) {
        // _Exit runs no destructors or exit handlers, so the folder is removed here. A kill with a
        // relaunch never gets this far and leaves it to the next process.
        if (!state_.temporaryFolder.empty()) Files::DeleteFolder(state_.temporaryFolder);
        std::_Exit(EXIT_SUCCESS);
    }
}
