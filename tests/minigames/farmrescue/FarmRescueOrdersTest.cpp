#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "engine/base/Assets.h"
#include "engine/base/Json.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "minigames/GameManagerMiniGame.h"
#include "minigames/farmrescue/MG3_Key.h"
#include "minigames/farmrescue/MG3_Manager.h"
#include "minigames/farmrescue/MG3_MouseDownHandle.h"
#include "minigames/farmrescue/MG3_UIManager.h"
#include "scenes/Game.h"
#include "support/EngineTest.h"
#include "support/LevelSolutions.h"

namespace {

/// The levels played by pins and handles alone. A dial can always be turned again, so its levels have no last move.
std::vector<int> TappedLevels() {
    std::vector<int> levels;
    int number = 0;
    for (const std::string& name : Assets::List("levels/farmrescue", ".json")) {
        ++number;
        if (!Assets::ReadJson("levels/farmrescue/" + name + ".json").Has("dial")) levels.push_back(number);
    }
    return levels;
}

/// Which host plays the level: the full game's, in the idle scene, or the farm-rescue build's own. They walk the hero
/// at different speeds.
enum class Host { Idle, InFarm };

/// Plays a shipped level, tapping its pins and handles where a finger would.
class FarmRescueOrdersTest : public EngineTest, public testing::WithParamInterface<std::tuple<Host, int>> {
protected:
    /// By then the hero has reached the first halt, from which the controls work.
    static constexpr double EntranceSeconds = 3;

    FarmRescueOrdersTest() {
        const auto [host, level] = GetParam();
        if (host == Host::Idle) {
            StartGame({.variant = BuildMarketing::AllGame, .isTest = true});
            RunSeconds(8);
            idleHost = dynamic_cast<GameManagerMiniGame*>(MiniGameHost::instance.Get());
            idleHost->LevelTest = level;
        } else {
            StartGame({.variant = BuildMarketing::MiniGameFarmRescue});
            RunSeconds(4);
            dynamic_cast<MG3_Manager&>(*MiniGameHost::instance).lvTest = level;
            screen = World::Find<MG3_UIManager>();
        }
    }

    bool IsWon() const { return idleHost ? idleHost->win1->IsActive() : screen->uiWin->IsActive(); }
    bool IsLost() const { return idleHost ? idleHost->lost1->IsActive() : screen->uiLost->IsActive(); }

    /// Leaves the last level through whichever panel is up, and starts the forced one afresh.
    void Restart() {
        if (idleHost) {
            idleHost->Replay();
        } else if (IsWon()) {
            screen->Btn_Home_Click();
        } else {
            screen->Btn_Replay_Click();
        }
        RunFrames();
        RunSeconds(EntranceSeconds);
    }

    static std::vector<std::string> Controls() {
        std::vector<std::string> names;
        for (const MG3_Key* key : World::FindAll<MG3_Key>()) names.push_back(key->Owner().name);
        for (const MG3_MouseDownHandle* handle : World::FindAll<MG3_MouseDownHandle>())
            names.push_back(handle->Owner().name);
        std::ranges::sort(names);
        return names;
    }

    /// A control that has gone, or that another has spent, cannot be tapped.
    void TapIfThere(const std::string& name) {
        const Collider* box = nullptr;
        for (const Collider* collider : World::FindAll<Collider>()) {
            if (collider->Owner().name == name && collider->IsLive()) box = collider;
        }
        if (box) Tap(MiniGameHost::Camera().WorldToScreen(box->Bounds().Centre()));
    }

    /// Runs until a panel is up, and then for long enough that the other one would have come too.
    std::string Outcome() {
        for (int step = 0; step < 40 && !IsWon() && !IsLost(); ++step) RunSeconds(0.5);
        RunSeconds(4);
        return std::string(IsWon() ? "won" : "") + (IsLost() ? "lost" : "");
    }

    Handle<GameManagerMiniGame> idleHost;
    Handle<MG3_UIManager> screen;
};

// A wrong order loses at every pace, even for a player who taps as fast as the pieces can be seen to move: a wrong
// move that a quick second tap can still mend is no puzzle.
TEST_P(FarmRescueOrdersTest, OnlyTheLevelsSolutionsWinAtAnyPace) {
    constexpr double PatientPause = 2.5;
    const int level = std::get<int>(GetParam());
    const std::vector<ControlOrder> solutions = LevelSolutions("farmrescue", level);
    Restart();
    ControlOrder controls = Controls();
    int patientWins = 0;
    std::vector<int> solutionWins(solutions.size());
    for (const double pause : {0.3, 1.0, PatientPause}) {
        int losses = 0;
        do {
            for (const std::string& control : controls) {
                TapIfThere(control);
                RunSeconds(pause);
            }
            const std::string outcome = Outcome();
            const std::string play = testing::PrintToString(controls) + fmt::format(" with pauses of {} s", pause);
            EXPECT_TRUE(outcome == "won" || outcome == "lost") << play << " gave \"" << outcome << '"';
            EXPECT_TRUE(outcome != "won" || FollowsAny(controls, solutions))
                << play << " wins, and is none of the solutions";
            losses += outcome == "lost";
            patientWins += outcome == "won" && pause == PatientPause;
            for (std::size_t index = 0; index < solutions.size(); ++index) {
                solutionWins[index] += outcome == "won" && Follows(controls, solutions[index]);
            }
            Restart();
        } while (std::ranges::next_permutation(controls).found);
        if (level > 2) {
            EXPECT_GT(losses, 0) << "every order wins with pauses of " << fmt::format("{}", pause) << " s";
        }
    }
    EXPECT_GT(patientWins, 0) << "no order wins for a player who waits to see what each tap does";
    for (std::size_t index = 0; index < solutions.size(); ++index) {
        EXPECT_GT(solutionWins[index], 0) << testing::PrintToString(solutions[index]) << " wins at no pace";
    }
}

std::string LevelName(const testing::TestParamInfo<FarmRescueOrdersTest::ParamType>& info) {
    const auto [host, level] = info.param;
    return fmt::format("{}{:02}", host == Host::Idle ? "Idle" : "InFarm", level);
}

INSTANTIATE_TEST_SUITE_P(Levels, FarmRescueOrdersTest,
                         testing::Combine(testing::Values(Host::Idle, Host::InFarm), testing::ValuesIn(TappedLevels())),
                         LevelName);

}  // namespace
