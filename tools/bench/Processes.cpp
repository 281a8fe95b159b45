/*
 * Runs work in a forked copy of this process, and watches other programs from outside. In both
 * cases the results come back through files in a temporary folder. A watched program gets a
 * preloaded library and, in its environment, the names of the files that are read here.
 */
#include "bench/Processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "bench/Figures.h"
#include "engine/base/Log.h"
#include "engine/store/Files.h"

// The child fills its own copy of the memory at `result`, which the parent cannot see, so the
// bytes travel through a file. Even with a size of 0 the file is written, as its existence is the
// sign of success.
void RunApart(const std::function<void()>& fill, void* result, std::size_t size) {
    const TemporaryFolder folder;
    const std::string resultFile = folder.path + "/result";
    const pid_t child = fork();
    if (child == 0) {
        // A game that logs errors is not doing the work that is to be measured.
        Log::SetSink([](LogLevel level, std::string_view) {
            if (level == LogLevel::Error) std::_Exit(EXIT_FAILURE);
        });
        Guarded([&] {
            fill();
            Files::Write(resultFile, {static_cast<const char*>(result), size});
        });
        // Leaves without running destructors, so `folder` is destroyed by the parent alone, after
        // it has read the result.
        std::_Exit(EXIT_SUCCESS);
    }
    if (child < 0 || waitpid(child, nullptr, 0) < 0 || !Files::Exists(resultFile)) Fail("the measurement failed");
    Files::Read(resultFile).copy(static_cast<char*>(result), size);
}

double MegabytesOf(pid_t process, const std::string& field) {
    constexpr double BytesPerKilobyte = 1024;
    const std::string status = Files::Read(fmt::format("/proc/{}/status", process));
    // The colon keeps a longer name with the same beginning from matching. A process that has
    // ended but was not yet waited for has no memory lines.
    const std::size_t at = status.find(field + ':');
    if (at == std::string::npos) Fail("the program has ended early");
    // The number's reading skips the blanks before it and stops at the unit: 2048 kB gives 2.
    return std::stod(status.substr(at + field.size() + 1)) * BytesPerKilobyte / BytesPerMegabyte;
}

WatchedProgram::WatchedProgram(const std::vector<std::string>& command, std::optional<Vec2i> pixel) {
    constexpr double PollSeconds = 0.02;
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    // execv finds the end of the arguments by this null.
    arguments.push_back(nullptr);
    // Both files exist from the start, so they can be read before anything has been noted.
    Files::Write(picturesFile_, "");
    Files::Write(coloursFile_, "");

    // Taken before the fork, so that starting the process counts. The noted moments must come from
    // the same clock, as Pictures subtracts this from them.
    launchedAt_ = SecondsOn();
    process_ = fork();
    if (process_ == 0) {
        setenv("LD_PRELOAD", PROBE_LIBRARY, 1);
        setenv("BENCH_PICTURES", picturesFile_.c_str(), 1);
        if (pixel) {
            setenv("BENCH_PIXEL", fmt::format("{},{}", pixel->x, pixel->y).c_str(), 1);
            setenv("BENCH_PIXELS", coloursFile_.c_str(), 1);
        }
        // Where there is no sound card the sound is still mixed, and so measured.
        setenv("ALSOFT_DRIVERS", "null", 0);
        // Returns only if the program could not be started.
        execv(arguments[0], arguments.data());
        std::_Exit(EXIT_FAILURE);
    }
    while (Files::Size(picturesFile_) == 0) {
        // The wait answers 0 while the program runs. A failed fork is tested first, since waiting
        // for -1 would mean any child.
        if (process_ < 0 || waitpid(process_, nullptr, WNOHANG) != 0) Fail("{} showed no picture", command[0]);
        Sleep(PollSeconds);
    }
}

WatchedProgram::~WatchedProgram() {
    kill(process_, SIGTERM);
    // Waits for the end, so that no dead process is left behind and the next measurement does not
    // overlap with this one.
    waitpid(process_, nullptr, 0);
}

std::vector<double> WatchedProgram::Pictures() const {
    const std::string bytes = Files::Read(picturesFile_);
    // The division drops a moment that is only half written: 20 bytes give 2.
    std::vector<double> moments(bytes.size() / sizeof(double));
    std::memcpy(moments.data(), bytes.data(), moments.size() * sizeof(double));
    for (double& moment : moments) moment -= launchedAt_;
    return moments;
}

std::vector<WatchedProgram::Colour> WatchedProgram::Colours() const {
    const std::string bytes = Files::Read(coloursFile_);
    std::vector<Colour> colours(bytes.size() / sizeof(Colour));
    std::memcpy(colours.data(), bytes.data(), colours.size() * sizeof(Colour));
    return colours;
}

double WatchedProgram::ProcessorSeconds() const {
    clockid_t clock{};
    if (clock_getcpuclockid(process_, &clock) != 0) Fail("the program has ended early");
    return SecondsOn(clock);
}

void WatchedProgram::Operate(const std::string& commands) const {
    // The dot matches any window name, and --all asks that every condition holds.
    const std::string line = fmt::format("xdotool search --all --onlyvisible --pid {} --name . {}", process_, commands);
    if (std::system(line.c_str()) != 0) Fail("\"{}\" failed: run tools/setup.sh bench to install xdotool", line);
}
