/// All that a run knows besides the game's own state, and so all that a relaunch hands to the next process.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "playtest/Script.h"

struct RunState {
    /// The lines still to run. Standard input is read only when there are none.
    std::deque<ScriptLine> pending;
    std::vector<std::string> allowedErrors;
    std::map<std::string, double> remembered;

    // Since the last `heard`. An analytics event is its JSON text.
    std::vector<std::string> sounds;
    std::vector<std::string> analytics;
    std::vector<std::string> errors;

    /// Made for this run, and removed at its end; empty when the save's folder was given.
    std::string temporaryFolder;
    int relaunches = 0;

    /// Replaces this process by a new one, with `arguments` and a `--resume` option.
    [[noreturn]] void HandOver(std::vector<std::string> arguments) const;
    /// `descriptor` is the value of that option.
    static RunState TakeOver(int descriptor);
};
