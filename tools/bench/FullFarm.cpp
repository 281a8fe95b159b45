/*
 * Makes the save by playing the game in a process of its own, which leaves this one with the
 * folder and the options.
 */
#include "bench/FullFarm.h"

#include "playtest/Driver.h"
#include "playtest/Furnishing.h"

namespace {

void WriteSave(const LaunchOptions& options, int plots) {
    Driver driver(options);
    Furnishing::WriteFullFarmPlayer();
    driver.Wait(FullFarm::SettleSeconds);
    Furnishing().BuildFullFarm(plots);
    driver.Quit();
}

}  // namespace

FullFarm::FullFarm(Clock clock, int plots)
    : options_{.engine = {.saveFolder = folder_.path}, .game = {.variant = BuildMarketing::Farm}} {
    // Comes before the save is written, so that it is made by the clock it will be played on.
    if (clock == Clock::System) options_.engine.clock.reset();
    RunApart([&] { WriteSave(options_, plots); });
}
