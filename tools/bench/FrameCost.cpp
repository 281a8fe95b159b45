#include "bench/Figures.h"
#include "bench/FullFarm.h"
#include "bench/Measurements.h"
#include "playtest/Driver.h"

namespace {

constexpr int Frames = 80 * Driver::FramesPerSecond;

/// In milliseconds.
struct FrameCost {
    double mean = 0;
    double p99 = 0;
    double worst = 0;

    static FrameCost Of(const Series& frames) { return {frames.Mean(), frames.P99(), frames.Worst()}; }
};

struct FarmCost {
    FrameCost processor;
    FrameCost wall;
};

FarmCost TimeFrames(int plots) {
    const FullFarm farm(FullFarm::Clock::Simulated, plots);
    return MeasureApart([&farm] {
        Driver driver(farm.Options());
        driver.Wait(FullFarm::SettleSeconds);
        Series processor;
        Series wall;
        for (int frame = 0; frame < Frames; ++frame) {
            const double processorStart = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
            const double wallStart = SecondsOn();
            driver.RunFrames(1);
            wall.Add((SecondsOn() - wallStart) * MillisecondsPerSecond);
            processor.Add((SecondsOn(CLOCK_THREAD_CPUTIME_ID) - processorStart) * MillisecondsPerSecond);
        }
        return FarmCost{FrameCost::Of(processor), FrameCost::Of(wall)};
    });
}

}  // namespace

void MeasureFrames() {
    Report::Heading("A frame of the full farm without drawing, the store's commit included");
    const FarmCost full = TimeFrames(FullFarm::Plots);
    Report::AtMost(0.25, "mean", full.wall.mean, "ms");
    Report::AtMost(1.5, "p99", full.wall.p99, "ms");
    Report::Note("worst", full.wall.worst, "ms");
    Report::Note("processor time, mean", full.processor.mean, "ms");
    Report::Note("processor time, p99", full.processor.p99, "ms");

    const double half = TimeFrames(FullFarm::Plots / 2).processor.mean;
    const double quarter = TimeFrames(FullFarm::Plots / 4).processor.mean;
    Report::Note("processor time with 50 plots, mean", half, "ms");
    Report::Note("processor time with 25 plots, mean", quarter, "ms");
    Report::AtMost(2, "from 25 plots to 50", half / quarter, "times");
    Report::AtMost(2, "from 50 plots to 100", full.processor.mean / half, "times");
}
