/// For tests that need files or whole programs.
#pragma once

#include <string>

/// A temporary folder that goes with its owner.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string operator/(const std::string& name) const { return path + "/" + name; }

    const std::string path;
};

struct ProgramRun {
    /// -1 when a signal ended it.
    int status;
    std::string output;
    std::string log;
};

/// Runs a shell command in which the programs of this build can be named, with `input` on a pipe.
ProgramRun RunProgram(const std::string& command, const std::string& input = "");
