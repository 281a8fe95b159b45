/// One process's share of a run: feeds lines to the interpreter, answers them, and ends or relaunches the process.
#pragma once

#include "playtest/Interpreter.h"

class Runner {
public:
    /// `arguments` are what a relaunch starts the next process with. A scripted run stops at its first failure; any
    /// other goes on with standard input.
    Runner(const LaunchOptions& options, RunState& state, std::vector<std::string> arguments, bool isScripted);

    /// Throws, naming the line, when a script fails.
    void Run();

private:
    std::optional<ScriptLine> NextLine();
    std::optional<Ending> Step(const ScriptLine& line);
    void End(const Ending& ending);

    RunState& state_;
    std::vector<std::string> arguments_;
    bool isScripted_;
    Driver driver_;
    Interpreter interpreter_;
};
