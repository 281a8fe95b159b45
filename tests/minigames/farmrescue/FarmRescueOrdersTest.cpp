#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Assets.h"
#include "engine/base/Json.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "minigames/farmrescue/MG3_Key.h"
#include "minigames/farmrescue/MG3_Manager.h"
#include "minigames/farmrescue/MG3_MouseDownHandle.h"
#include "minigames/farmrescue/MG3_UIManager.h"
#include "scenes/Game.h"
#include "support/EngineTest.h"
#include "ui/shell/GameShell.h"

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

/// Plays a shipped level of the farm-rescue build, tapping its pins and handles where a finger would.
class FarmRescueOrdersTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    /// By then the hero has reached the first halt, from which the controls work.
    static constexpr double EntranceSeconds = 3;

    FarmRescueOrdersTest() {
        StartGame({.variant = BuildMarketing::MiniGameFarmRescue});
        RunSeconds(4);
        host = dynamic_cast<MG3_Manager*>(MiniGameHost::instance.Get());
        screen = World::Find<MG3_UIManager>();
        host->lvTest = GetParam();
    }

    /// Leaves the last level through whichever panel is up, which loads the forced one afresh.
    void Restart() {
        if (screen->uiWin->IsActive()) {
            screen->Btn_Home_Click();
        } else {
            screen->Btn_Replay_Click();
        }
        RunFrames();
        RunSeconds(EntranceSeconds);
    }

    std::vector<std::string> Controls() const {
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
        if (box) Tap(GameShell::Current()->cameraMinigameInFarm->WorldToScreen(box->Bounds().Centre()));
    }

    /// Runs until a panel is up, and then for long enough that the other one would have come too.
    std::string Outcome() {
        const auto isOver = [this] { return screen->uiWin->IsActive() || screen->uiLost->IsActive(); };
        for (int step = 0; step < 40 && !isOver(); ++step) RunSeconds(0.5);
        RunSeconds(4);
        return std::string(screen->uiWin->IsActive() ? "won" : "") + (screen->uiLost->IsActive() ? "lost" : "");
    }

    Handle<MG3_Manager> host;
    Handle<MG3_UIManager> screen;
};

// Past the first two levels a wrong order loses, even for a player who taps as fast as the pieces can be seen to move.
TEST_P(FarmRescueOrdersTest, EveryOrderOfTapsEndsInAWinOrALoss) {
    Restart();
    std::vector<std::string> controls = Controls();
    for (const double pause : {0.3, 1.0, 2.5}) {
        std::vector<std::string> losing;
        do {
            for (const std::string& control : controls) {
                TapIfThere(control);
                RunSeconds(pause);
            }
            const std::string outcome = Outcome();
            EXPECT_TRUE(outcome == "won" || outcome == "lost")
                << testing::PrintToString(controls) << " with pauses of " << fmt::format("{}", pause) << " s gave \""
                << outcome << '"';
            if (outcome == "lost") losing.push_back(testing::PrintToString(controls));
            Restart();
        } while (std::ranges::next_permutation(controls).found);
        if (GetParam() > 2) {
            EXPECT_FALSE(losing.empty()) << "every order wins with pauses of " << fmt::format("{}", pause) << " s";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, FarmRescueOrdersTest, testing::ValuesIn(TappedLevels()),
                         [](const testing::TestParamInfo<int>& level) { return fmt::format("{:02}", level.param); });

}  // namespace
