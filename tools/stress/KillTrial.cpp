#include <algorithm>
#include <array>

#include "stress/Child.h"
#include "stress/Trial.h"
#include "stress/Trials.h"
#include "stress/WatchedGame.h"

namespace {

/// A start has restored everything by then.
constexpr int StartFrames = 8 * Driver::FramesPerSecond;
constexpr int MostActionsBeforeKill = 80;
/// What a deed sets going ends within this.
constexpr int AftermathFrames = 3 * Driver::FramesPerSecond;
/// A countdown keeps whole seconds, so every start may shift it by so many.
constexpr std::int64_t SlackSeconds = 2;

/// When a launch is cut off: so many frames after the start, or after a deed of the monkey.
struct Cut {
    /// The deed is the first action after these that changes what the player owns. None to count from the start.
    std::optional<int> actions;
    int frames = 0;
};

/// Plays at random, and returns at the end of the cut's frame, whatever the monkey is in the middle of.
void PlayUntil(WatchedGame& game, const Cut& cut) {
    struct Reached {};
    if (cut.actions) {
        game.Roam(*cut.actions);
        for (int action = 0; action < MostActionsBeforeKill && !game.Act();) ++action;
    }
    const Tracked counting;
    int framesLeft = cut.frames;
    game.driver.frameEnded.Connect(&counting, [&framesLeft] {
        if (--framesLeft <= 0) throw Reached{};
    });
    try {
        while (true) game.Act();
    } catch (const Reached&) {
    }
}

[[noreturn]] void KillGame(WatchedGame& game) {
    game.Record();
    game.Count(Counted::Kills);
    game.Count(WatchedGame::IsOnFarm()       ? "kill: on the farm"
               : WatchedGame::IsInMiniGame() ? "kill: in a mini-game"
                                             : "kill: while loading");
    Child::Die();
}

/// `killed` is the last frame that was stored, and `spared` what became of it when the run went on untouched.
void CompareHoldings(const Report& killed, const Report& spared, const Report& relaunched) {
    // A finger that stays down goes on acting, and a level may win itself: the killed run is owed neither.
    const bool wentOn = killed.isPressing ||
                        CountOf(killed.holdings, Books::MiniGameWins) != CountOf(spared.holdings, Books::MiniGameWins);
    Tally things = spared.holdings;
    AddTo(things, relaunched.holdings);
    for (const auto& [thing, ignored] : things) {
        const std::int64_t before = CountOf(killed.holdings, thing);
        const std::int64_t due = CountOf(spared.holdings, thing);
        const std::int64_t now = CountOf(relaunched.holdings, thing);
        const bool isLost = now < (wentOn || killed.isInTutorial ? std::min(before, due) : due);
        // The tutorial makes up whatever its step needs.
        const bool isDoubled = now > (wentOn ? std::max(before, due) : due) && !killed.isInTutorial;
        if (isLost || isDoubled) Fail("{}: {} at the kill and {} without it, but {} after it", thing, before, due, now);
    }
}

void CompareDeadlines(const Report& spared, const Report& relaunched, int starts) {
    for (const auto& [timer, deadline] : relaunched.deadlines) {
        const std::int64_t due = CountOf(spared.deadlines, timer);
        if (due <= spared.clock) continue;
        const std::int64_t shift = deadline - std::max(due, relaunched.clock);
        if (std::abs(shift) > SlackSeconds * starts) Fail("the kill has shifted countdown {} by {} s", timer, shift);
    }
}

/// One kill in play, and the others in the starts that follow it.
void KillAndRelaunch(Trial& trial, int kills) {
    Random& random = trial.random;
    const Cut cut = random.Int(0, 5) == 0 ? Cut{{}, random.Int(1, StartFrames)}
                                          : Cut{random.Int(0, MostActionsBeforeKill), random.Int(1, AftermathFrames)};
    const Report spared = trial.Rehearse([&](WatchedGame& game) {
        PlayUntil(game, cut);
        game.Settle();
        game.Quit();
    });
    const Report killed = trial.Launch([&](WatchedGame& game) {
        PlayUntil(game, cut);
        KillGame(game);
    });
    for (int kill = 1; kill < kills; ++kill) {
        trial.StayAway();
        trial.Launch([frames = random.Int(1, StartFrames)](WatchedGame& game) {
            game.driver.RunFrames(frames);
            KillGame(game);
        });
    }
    trial.StayAway();
    const Report relaunched = trial.Launch([](WatchedGame& game) {
        game.Settle();
        Books::CheckBuildCounts();
        if (WatchedGame::IsOnFarm()) Books::CheckBuildingsStand();
        game.Quit();
    });
    CompareHoldings(killed, spared, relaunched);
    if (!killed.isPressing && !killed.isInTutorial) CompareDeadlines(spared, relaunched, kills + 1);
}

}  // namespace

void KillTrial(Trial& trial) {
    trial.StartFromAnyStage();
    for (int killsLeft = KillsPerKillTrial; killsLeft > 0;) {
        const int kills = std::min(trial.random.Pick(std::array{1, 1, 1, 2, 3}), killsLeft);
        KillAndRelaunch(trial, kills);
        killsLeft -= kills;
    }
}
