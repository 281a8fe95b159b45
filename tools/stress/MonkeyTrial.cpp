/*
 * Alternates random play with a search for a way out, so that a dead end shows soon after the
 * stretch that led to it. The second launch continues on the first one's save.
 */
#include "stress/Trial.h"
#include "stress/Trials.h"
#include "stress/WatchedGame.h"
#include "stress/WayOut.h"

namespace {

constexpr int MonkeyLaunches = 2;
constexpr int StretchesPerLaunch = 5;
// 1000 / (2 * 5) makes 100 actions.
constexpr int ActionsPerStretch = ActionsPerMonkeyTrial / (MonkeyLaunches * StretchesPerLaunch);

}  // namespace

void MonkeyTrial(Trial& trial) {
    trial.StartFromAnyStage();
    for (int launch = 0; launch < MonkeyLaunches; ++launch) {
        trial.Launch([](WatchedGame& game) {
            for (int stretch = 0; stretch < StretchesPerLaunch; ++stretch) {
                game.Roam(ActionsPerStretch);
                FindWayOut(game);
            }
            game.Quit();
        });
        trial.StayAway();
    }
}
