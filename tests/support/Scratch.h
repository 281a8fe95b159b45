/// For tests that need files or whole programs.
#pragma once

#include <string>

#include "playtest/TemporaryFolder.h"

struct ProgramRun {
    /// -1 when a signal ended it.
    int status;
    std::string output;
    std::string log;
};

/// Runs a shell command in which the programs of this build can be named, with `input` on a pipe.
ProgramRun RunProgram(const std::string& command, const std::string& input = "");
