/// Every measurement has a process of its own, so that none inherits the caches or the memory of another.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Math.h"
#include "playtest/TemporaryFolder.h"

/// Runs `fill` in a copy of this process and brings back the `size` bytes at `result`. Throws when it failed.
void RunApart(const std::function<void()>& fill, void* result = nullptr, std::size_t size = 0);

template <class Measure>
auto MeasureApart(Measure measure) {
    std::invoke_result_t<Measure> result{};
    static_assert(std::is_trivially_copyable_v<decltype(result)>);
    RunApart([&] { result = measure(); }, &result, sizeof result);
    return result;
}

/// A line of the system's status of the process, such as "VmRSS".
double MegabytesOf(pid_t process, const std::string& field);

/// A program with a window, watched from outside for as long as this lives.
class WatchedProgram {
public:
    using Colour = std::array<std::uint8_t, 4>;

    /// Returns once the first picture has been shown. With a pixel, in pixels from the top left, its colour in each
    /// picture is noted too.
    explicit WatchedProgram(const std::vector<std::string>& command, std::optional<Vec2i> pixel = {});
    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;
    ~WatchedProgram();

    /// When each picture so far was shown, in seconds from the launch.
    std::vector<double> Pictures() const;
    /// The watched pixel's colour in each picture so far, red to alpha.
    std::vector<Colour> Colours() const;
    double PeakMegabytes() const { return MegabytesOf(process_, "VmHWM"); }
    /// Of all its threads.
    double ProcessorSeconds() const;
    /// Runs xdotool commands, in which %1 is the program's window.
    void Operate(const std::string& commands) const;

private:
    TemporaryFolder folder_;
    std::string picturesFile_ = folder_.path + "/pictures";
    std::string coloursFile_ = folder_.path + "/colours";
    double launchedAt_ = 0;
    pid_t process_ = 0;
};
