/*
 * Times the game's frames without drawing on farms of three sizes, and sets the full farm's
 * figures and the growth between sizes beside their budgets. Each run makes a new farm and is
 * timed in a process of its own.
 */
#include "bench/Figures.h"
#include "bench/FullFarm.h"
#include "bench/Measurements.h"
#include "playtest/Driver.h"

namespace {

// With the 8 seconds of settling this comes to 88 seconds of play, within the time for which the
// farm keeps working.
constexpr int Frames = 80 * Driver::FramesPerSecond;
// Odd, so that there is a middle run: index 2 of 0 to 4.
constexpr int Runs = 5;

/// In milliseconds.
struct FrameCost {
    double mean = 0;
    double p99 = 0;
    double worst = 0;
    double processorMean = 0;
};

FrameCost TimeFrames(const FullFarm& farm) {
    Driver driver(farm.Options());
    driver.Wait(FullFarm::SettleSeconds);
    Series frames;
    // Two clocks at once: this thread's processor time around the whole loop, and the wall's
    // around each frame. The first therefore includes the little that the timing itself takes.
    const double processor = MillisecondsFor(CLOCK_THREAD_CPUTIME_ID, [&] {
        for (int frame = 0; frame < Frames; ++frame) frames.Add(MillisecondsFor([&] { driver.RunFrames(1); }));
    });
    return {frames.Mean(), frames.P99(), frames.Worst(), processor / Frames};
}

/// With a quarter, a half and all of the plots. Of each size's runs the middle one counts.
std::array<FrameCost, 3> TimeFarms() {
    constexpr std::array Plots{FullFarm::Plots / 4, FullFarm::Plots / 2, FullFarm::Plots};
    std::array<std::vector<FrameCost>, Plots.size()> runs;
    // The sizes take turns, 25, 50, 100 and 25 again, so that a slow spell of the machine does not
    // fall on one size alone.
    for (std::size_t run = 0; run < Runs * Plots.size(); ++run) {
        const FullFarm farm(FullFarm::Clock::Simulated, Plots[run % Plots.size()]);
        runs[run % Plots.size()].push_back(MeasureApart([&farm] { return TimeFrames(farm); }));
    }
    // Sorted by the mean, so all the figures of a size come from the one run whose mean is in the
    // middle.
    for (std::vector<FrameCost>& costs : runs) std::ranges::sort(costs, {}, &FrameCost::mean);
    return {runs[0][Runs / 2], runs[1][Runs / 2], runs[2][Runs / 2]};
}

}  // namespace

void MeasureFrames() {
    Report::Heading("A frame of the full farm without drawing, the store's commit included");
    const auto [quarter, half, full] = TimeFarms();
    Report::AtMost(0.25, "mean", full.mean, "ms");
    Report::AtMost(1.5, "p99", full.p99, "ms");
    Report::Note("worst", full.worst, "ms");
    Report::Note("processor time with 25 plots, mean", quarter.processorMean, "ms");
    Report::Note("processor time with 50 plots, mean", half.processorMean, "ms");
    Report::Note("processor time with 100 plots, mean", full.processorMean, "ms");
    // Twice the plots may take at most twice the time, so the cost must not grow faster than the
    // farm.
    Report::AtMost(2, "from 25 plots to 50", half.processorMean / quarter.processorMean, "times");
    Report::AtMost(2, "from 50 plots to 100", full.processorMean / half.processorMean, "times");
}
