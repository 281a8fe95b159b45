/*
 * Carries a run's state across an exec: HandOver writes it as CBOR to a memory file and passes the
 * descriptor's number in `--resume`, from which TakeOver reads it back.
 */
#include "playtest/RunState.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/store/Files.h"

// A field missing from these lists is lost in a relaunch.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ScriptLine, file, number, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RunState, pending, allowedErrors, remembered, sounds, analytics, errors,
                                   temporaryFolder, relaunches)

void RunState::HandOver(std::vector<std::string> arguments) const {
    // A nameless file that the next process inherits, and that vanishes by itself.
    const int descriptor = memfd_create("playtest", 0);
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(*this);
    if (write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes)) {
        arguments.insert(arguments.begin(), "playtest");
        arguments.push_back(fmt::format("--resume={}", descriptor));
        // Collected only after the last insertion, because growing the vector moves the strings
        // and would leave the pointers stale.
        std::vector<char*> pointers;
        pointers.reserve(arguments.size() + 1);
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        execv("/proc/self/exe", pointers.data());
    }
    // Reached only when the write or execv has failed, as a successful execv does not return.
    Fail("cannot start a new process: {}", std::strerror(errno));
}

RunState RunState::TakeOver(int descriptor) {
    // Opening the path anew starts reading at offset 0, whereas the inherited descriptor stands at
    // the end of what was written.
    const std::string bytes = Files::Read(fmt::format("/proc/self/fd/{}", descriptor));
    close(descriptor);
    return nlohmann::json::from_cbor(bytes).get<RunState>();
}
