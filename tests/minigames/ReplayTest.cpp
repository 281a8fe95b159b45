#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/scene/World.h"
#include "minigames/GameManagerMiniGame.h"
#include "minigames/farmrescue/MG3_LevelController.h"
#include "playtest/Driver.h"
#include "playtest/Furnishing.h"
#include "playtest/Interpreter.h"
#include "playtest/RunState.h"
#include "playtest/Target.h"

namespace {

/// How a build shows and leaves its levels.
struct Game {
    BuildMarketing variant;
    /// The store entry of the level that the player has reached.
    std::string counter;
    std::string winPanel;
    std::string lossPanel;
    std::string replayButton;
    std::string nextButton;
    /// The game is entered from a full farm by a level-up, through the test switch's button.
    bool isEnteredFromTheFarm = false;
};

const Game Tower{BuildMarketing::MiniGameTower, "LevelMiniGamev1", "win", "lost", "text:Replay", "animBtnNext"};
const Game Rescue{BuildMarketing::MiniGameRescue, "LevelMiniGamev2", "win", "lost", "text:Replay", "animBtnNext"};
const Game FarmRescue{
    BuildMarketing::MiniGameFarmRescue, "LevelMiniGame3", "uiWin", "uiLost", "Btn_Replay_Click", "Btn_Home_Click"};
/// The whole game's host, which plays the farm-rescue game with the others' panels. Its win panel leads to the farm.
const Game WholeGame{BuildMarketing::AllGame, "LevelMiniGamev3", "win", "lost", "text:Replay", "", true};

/// Play commands, each followed by a pause of `gap` seconds.
struct Attempt {
    std::vector<std::string> moves;
    double gap = 1;
    bool wins = false;
};

struct Case {
    std::string name;
    Game game;
    /// The level index that the store holds at the start.
    int level = 0;
    /// Played first, each left by the button of the panel that it ends on.
    std::vector<Attempt> before;
    Attempt last;
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

/// Where every body stood, and how it was turned, at the end of a frame.
struct Pose {
    std::string path;
    Vec2 position;
    float degrees = 0;

    bool operator==(const Pose&) const = default;
};

struct Frame {
    Handle<Object> level;
    std::vector<Pose> poses;
};

/// What a play of the last attempt showed: every frame from the one in which its level appeared.
struct Record {
    std::vector<std::vector<Pose>> frames;
    bool isWon = false;
    bool isLost = false;
};

/// Waiting for the loading screen to go, as a player does.
constexpr double LookSeconds = 1.8;
/// After the last move, long enough for either panel to have come.
constexpr double SettleSeconds = 9;

/// The level in play: its root object.
Object* LevelInPlay() {
    if (const auto* level = World::Find<MG3_LevelController>()) return &level->Owner();
    const auto* host = World::Find<GameManagerMiniGame>();
    return host && host->parentLevel->ChildCount() > 0 ? &host->parentLevel->Child(0) : nullptr;
}

std::string PathOf(const Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

/// Runs the real game as playtest does, and notes every body after every frame.
class Player : public Tracked {
public:
    explicit Player(const Game& game)
        : game_(game), driver_(LaunchOptions{.game = {.variant = game.variant, .isTest = game.isEnteredFromTheFarm}}) {
        driver_.frameEnded.Connect(this, [this] { Note(); });
        if (game.isEnteredFromTheFarm) Furnishing::WriteFullFarmPlayer();
    }

    /// Sets the level that the player has reached, and goes to it.
    void Begin(int level) {
        Run(fmt::format("set {} {}", game_.counter, level));
        if (!game_.isEnteredFromTheFarm) return;
        for (const char* command : {"until Btn_Shop_Click", "wait 2", "tap Btn_LevelUp_Click", "until Btn_Take_Click",
                                    "wait 1", "tap Btn_Take_Click"})
            Run(command);
    }

    void Run(const std::string& command) {
        interpreter_.Run({.file = "replay", .number = ++line_, .text = command});
        interpreter_.CheckErrors();
    }

    void Play(const Attempt& attempt) {
        AwaitLevel();
        while (static_cast<double>(FramesOfLevel()) < LookSeconds * Driver::FramesPerSecond) driver_.RunFrames(1);
        for (const std::string& move : attempt.moves) {
            Run(move);
            driver_.Wait(attempt.gap);
        }
    }

    /// Leaves the level by the button of the panel that it ended on.
    void Leave(const Attempt& attempt) {
        Run("until " + (attempt.wins ? game_.winPanel : game_.lossPanel));
        left_ = frames_.back().level;
        Run("tap " + (attempt.wins ? game_.nextButton : game_.replayButton));
    }

    Record Finish() {
        driver_.Wait(SettleSeconds);
        Record record{.isWon = Target(game_.winPanel).Find().has_value(),
                      .isLost = Target(game_.lossPanel).Find().has_value()};
        const Handle<Object> last = frames_.back().level;
        for (const Frame& frame : frames_) {
            if (last && frame.level == last) record.frames.push_back(frame.poses);
        }
        return record;
    }

private:
    void Note() {
        Frame& frame = frames_.emplace_back(Frame{.level = LevelInPlay()});
        for (const Body* body : World::FindAll<Body>()) {
            const Object& object = body->Owner();
            frame.poses.push_back({PathOf(object), object.Position(), object.Rotation()});
        }
    }

    /// Runs until a level other than the one that was left is in play.
    void AwaitLevel() {
        const auto isNew = [this] { return !frames_.empty() && frames_.back().level && frames_.back().level != left_; };
        for (int frame = 0; frame < 20 * Driver::FramesPerSecond && !isNew(); ++frame) driver_.RunFrames(1);
        ASSERT_TRUE(isNew()) << "no level appeared";
    }

    /// The frames since the level in play appeared.
    std::size_t FramesOfLevel() const {
        std::size_t count = 0;
        for (auto frame = frames_.rbegin(); frame != frames_.rend() && frame->level == frames_.back().level; ++frame)
            ++count;
        return frames_.back().level ? count : 0;
    }

    Game game_;
    Driver driver_;
    RunState state_;
    Interpreter interpreter_{driver_, state_, 1};
    std::vector<Frame> frames_;
    Handle<Object> left_;
    int line_ = 0;
};

Record PlayFresh(const Case& test) {
    Player player(test.game);
    player.Begin(test.level + static_cast<int>(std::ranges::count_if(test.before, &Attempt::wins)));
    player.Play(test.last);
    return player.Finish();
}

Record PlayAfterTheOthers(const Case& test) {
    Player player(test.game);
    player.Begin(test.level);
    for (const Attempt& attempt : test.before) {
        player.Play(attempt);
        player.Leave(attempt);
    }
    player.Play(test.last);
    return player.Finish();
}

/// Taps each named control in turn.
std::vector<std::string> Taps(std::initializer_list<const char*> controls) {
    std::vector<std::string> moves;
    for (const char* control : controls) moves.push_back(fmt::format("tap {}", control));
    return moves;
}

class ReplayTest : public testing::TestWithParam<Case> {};

// A level left by either panel and played again is the level of a fresh start: the same moves at the same moments,
// counted from when it appears, move every body the same way in every frame, and end the same.
TEST_P(ReplayTest, PlaysAsAFreshStartDoes) {
    const Case& test = GetParam();
    const Record fresh = PlayFresh(test);
    const Record replayed = PlayAfterTheOthers(test);
    ASSERT_FALSE(HasFailure());

    EXPECT_EQ(fresh.isWon, test.last.wins);
    EXPECT_EQ(fresh.isLost, !test.last.wins);
    EXPECT_EQ(replayed.isWon, fresh.isWon);
    EXPECT_EQ(replayed.isLost, fresh.isLost);
    ASSERT_GT(fresh.frames.size(), 0u);
    EXPECT_EQ(replayed.frames.size(), fresh.frames.size());
    for (std::size_t index = 0; index < std::min(fresh.frames.size(), replayed.frames.size()); ++index) {
        const std::vector<Pose>& want = fresh.frames[index];
        const std::vector<Pose>& got = replayed.frames[index];
        if (want == got) continue;
        std::string differences = fmt::format("{} bodies, {} fresh", got.size(), want.size());
        for (std::size_t body = 0; body < std::min(want.size(), got.size()); ++body) {
            if (want[body] == got[body]) continue;
            differences += fmt::format("\n  {} at ({}, {}) {} deg, fresh {} at ({}, {}) {} deg", got[body].path,
                                       got[body].position.x, got[body].position.y, got[body].degrees, want[body].path,
                                       want[body].position.x, want[body].position.y, want[body].degrees);
        }
        ADD_FAILURE() << "frame " << index << " after the level appeared: " << differences;
        break;
    }
}

const Attempt RescueElevenLoses{Taps({"bridgePin", "slopePin", "baitPin", "slabPin"})};
const Attempt FarmRescueSixWins{Taps({"torch_handle", "meat_handle"}), 2, true};
const Attempt TowerThreeWins{{"drag Player floor2", "drag Player floor0", "drag Player floor1"}, 3.2, true};

INSTANTIATE_TEST_SUITE_P(
    Levels, ReplayTest,
    testing::Values(Case{"RescueElevenAfterTwoLosses",
                         Rescue,
                         10,
                         {RescueElevenLoses, RescueElevenLoses},
                         {Taps({"slabPin", "baitPin", "bridgePin", "slopePin"}), 1, true}},
                    Case{"RescueFiveAfterAWinAndALoss",
                         Rescue,
                         3,
                         {{Taps({"stonePin", "slopePin"}), 2.5, true}, {Taps({"plugPin", "stonePin"}), 2.5}},
                         {Taps({"plugPin", "wallPin"}), 2.5, true}},
                    Case{"FarmRescueSixAfterTwoLosses",
                         FarmRescue,
                         5,
                         {{Taps({"meat_handle"})}, {Taps({"meat_handle"})}},
                         FarmRescueSixWins},
                    Case{"FarmRescueSevenAfterAWin",
                         FarmRescue,
                         5,
                         {FarmRescueSixWins},
                         {Taps({"cage_pin", "meat_handle", "gate_pin"}), 2}},
                    Case{"FarmRescueSevenAfterAWinAndALoss",
                         FarmRescue,
                         5,
                         {FarmRescueSixWins, {Taps({"cage_pin", "meat_handle", "gate_pin"}), 2}},
                         {Taps({"meat_handle", "cage_pin", "gate_pin"}), 2, true}},
                    Case{"FarmRescueSixInTheWholeGameAfterTwoLosses",
                         WholeGame,
                         5,
                         {{Taps({"meat_handle"})}, {Taps({"meat_handle"})}},
                         FarmRescueSixWins},
                    Case{"TowerThreeAfterALoss", Tower, 2, {{{"drag Player floor0"}}}, TowerThreeWins},
                    Case{"TowerFourAfterAWin",
                         Tower,
                         2,
                         {TowerThreeWins},
                         {{"drag Player floor0", "drag Player floor1", "drag Player floor2"}, 3.2}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
