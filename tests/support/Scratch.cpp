/*
 * Runs a command through the shell inside a temporary folder, with files there for its input and
 * both output streams. The parentheses make the pipe and redirections cover a command of several
 * parts.
 */
#include "support/Scratch.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/base/Assets.h"
#include "engine/store/Files.h"

ProgramRun RunProgram(const std::string& command, const std::string& input) {
    const TemporaryFolder folder;
    Files::Write(folder / "input", input);
    const std::string line = fmt::format("cd '{}' && PATH='{}':$PATH && cat input | ({}) >output 2>log", folder.path,
                                         Assets::PathOf(".."), command);
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(folder / "output"), Files::Read(folder / "log")};
}
