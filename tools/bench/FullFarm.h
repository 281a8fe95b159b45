/// The save that the budgets are set for.
#pragma once

#include "app/LaunchOptions.h"
#include "bench/Processes.h"

/// Every area is open, and around the middle of the view stand growing plots, two of each pen, full and fed, two of
/// each factory with a full queue, and two of each plant and decoration. All keep working for over a minute and a half.
class FullFarm {
public:
    static constexpr int Plots = 100;
    /// By then a launch has restored everything, and the effects of that have ended.
    static constexpr double SettleSeconds = 8;

    enum class Clock { Simulated, System };

    explicit FullFarm(Clock clock = Clock::Simulated, int plots = Plots);

    const std::string& Folder() const { return folder_.path; }
    /// Start the game on this farm.
    const LaunchOptions& Options() const { return options_; }

private:
    TemporaryFolder folder_;
    LaunchOptions options_;
};
