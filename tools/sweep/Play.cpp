#include "sweep/Play.h"

#include <fmt/format.h>

#include <functional>
#include <optional>

#include "engine/scene/World.h"
#include "engine/store/Files.h"
#include "framework/EnumNames.h"
#include "minigames/GameManagerMiniGame.h"
#include "minigames/farmrescue/MG3_LevelController.h"
#include "minigames/tower/Player.h"
#include "playtest/Interpreter.h"
#include "playtest/Target.h"

namespace {

/// From the last tap to a panel, and then for long enough that the other panel would have come too.
constexpr double PatienceSeconds = 20;
constexpr double AfterPanelSeconds = 3;
/// On the loss panel, before the Replay is tapped.
constexpr double ReadingSeconds = 0.5;
/// From the release of a drag to the fight that it starts, at most.
constexpr double EngagingSeconds = 0.5;

/// The root of the level in play, under either host.
Object* LevelInPlay() {
    if (const auto* level = World::Find<MG3_LevelController>()) return &level->Owner();
    const auto* host = World::Find<GameManagerMiniGame>();
    return host && host->parentLevel->ChildCount() > 0 ? &host->parentLevel->Child(0) : nullptr;
}

/// A fresh game in a save of its own, driven as playtest drives it.
class Game {
public:
    explicit Game(const Level& level)
        : level_(level),
          folder_(Files::MakeTemporaryFolder()),
          driver_(Options(level, folder_)),
          interpreter_(driver_, state_, 1) {
        driver_.frameEnded.Connect(&interpreter_, [this] {
            interpreter_.CheckErrors();
            ++frames_;
            if (Object* level = LevelInPlay(); level != shown_.Get()) {
                shown_ = level;
                appeared_ = frames_;
            }
        });
    }
    ~Game() { Files::DeleteFolder(folder_); }

    void Run(const std::string& command) { interpreter_.Run({.text = command}); }

    bool IsUp(const std::string& target) const { return Target(target).Find().has_value(); }
    bool IsOver() const { return IsUp(level_.host.winPanel) || IsUp(level_.host.lossPanel); }

    /// A control that has gone, or is hidden, cannot be tapped or dragged onto.
    void MoveIfThere(const std::string& control) {
        const std::optional<Sighting> seen = Target(control).Find();
        if (!seen) return;
        if (level_.host.mover.empty()) return driver_.Tap(seen->aim);
        if (IsUp(level_.host.mover)) Run(fmt::format("drag {} {}", level_.host.mover, control));
    }

    /// Drags are ignored while the hero fights, so a player waits until the fight is over.
    void AwaitTheHero() {
        if (level_.host.mover.empty()) return;
        const auto isBusy = [] { return Player::instance && Player::instance->IsBusy(); };
        RunUntil([&] { return !isBusy() || IsOver(); }, PatienceSeconds);
    }
    /// The fight that a drag starts begins at the physics step after its release.
    void AwaitTheFight() {
        if (level_.host.mover.empty()) return;
        RunUntil([this] { return (Player::instance && Player::instance->IsBusy()) || IsOver(); }, EngagingSeconds);
    }

    void Wait(double seconds) { driver_.Wait(seconds); }
    bool RunUntil(const std::function<bool()>& holds, double seconds) { return driver_.RunUntil(holds, seconds); }

    /// The frames since the level in play appeared, which a spawn at the end of a frame counts from that frame.
    long FramesOfLevel() const { return frames_ - appeared_; }
    Handle<Object> Shown() const { return shown_; }
    /// Runs until a level other than `old` is in play.
    bool AwaitLevelOtherThan(const Handle<Object>& old) {
        return driver_.RunUntil([this, old] { return shown_.Get() && shown_.Get() != old.Get(); }, PatienceSeconds);
    }
    /// Runs until the level in play has been on show for `frames`.
    void RunToFrameOfLevel(long frames) {
        if (FramesOfLevel() < frames) driver_.RunFrames(static_cast<int>(frames - FramesOfLevel()));
    }

private:
    static LaunchOptions Options(const Level& level, const std::string& folder) {
        LaunchOptions options;
        options.engine.saveFolder = folder;
        options.game.variant = ParseEnum<BuildMarketing>(level.host.variant).value();
        options.game.isTest = level.host.hasTestSwitch;
        return options;
    }

    const Level& level_;
    std::string folder_;
    RunState state_;
    Driver driver_;
    Interpreter interpreter_;
    long frames_ = 0;
    Handle<Object> shown_;
    /// The frame at whose end the level in play appeared.
    long appeared_ = 0;
};

std::string Attempted(const Level& level, const Attempt& attempt) {
    Game game(level);
    game.Run(fmt::format("set {} {}", level.host.counter, level.number - 1));
    // The full game opens with its mini-game only until the first level is won.
    if (level.number > 1) {
        for (const std::string& line : level.host.entry) game.Run(line);
    }
    game.Run("until " + level.ObjectName());
    game.Run("gone UILoadGame");
    // A replayed level has no loading screen; its taps begin as many frames after it appears as a fresh one's do.
    const long loading = game.FramesOfLevel();
    for (int replay = 0; replay < attempt.replays; ++replay) {
        for (const std::string& line : level.losingPlay) game.Run(line);
        game.Run(fmt::format("until {} {}", level.host.lossPanel, PatienceSeconds));
        game.Wait(ReadingSeconds);
        // The tap runs on for a frame or two after the one in which it spawns the level.
        const Handle<Object> lost = game.Shown();
        game.Run("tap " + level.host.replayButton);
        if (!game.AwaitLevelOtherThan(lost)) return "no level appeared after the Replay";
        game.RunToFrameOfLevel(loading);
    }
    game.Wait(attempt.delay);
    // A control may go once the play has begun, but one that is not there yet would make the order another.
    for (const std::string& control : level.controls) {
        if (!game.IsUp(control)) return control + " is not on the screen when the taps begin";
    }
    for (std::size_t index = 0; index < attempt.order.size() && !game.IsOver(); ++index) {
        // The hero has landed before the loading screen goes, so only a fight holds a move back.
        if (index > 0) {
            game.AwaitTheHero();
            game.Wait(attempt.gap);
        }
        game.MoveIfThere(attempt.order[index]);
        game.AwaitTheFight();
    }
    game.RunUntil([&game] { return game.IsOver(); }, PatienceSeconds);
    game.Wait(AfterPanelSeconds);
    const bool isWon = game.IsUp(level.host.winPanel);
    const bool isLost = game.IsUp(level.host.lossPanel);
    if (isWon && isLost) return "won and lost";
    return isWon ? "won" : isLost ? "lost" : "open";
}

}  // namespace

std::string Play(const Level& level, const Attempt& attempt) {
    try {
        return Attempted(level, attempt);
    } catch (const std::exception& error) {
        return error.what();
    }
}
