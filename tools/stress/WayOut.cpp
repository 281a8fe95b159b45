#include "stress/WayOut.h"

#include <algorithm>

#include "data/Tutorial.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "playtest/Follower.h"
#include "stress/WatchedGame.h"
#include "ui/flow/UITutorial.h"
#include "ui/panels/UiShop.h"
#include "ui/shell/GameShell.h"
#include "ui/shell/PointingHand.h"

namespace {

constexpr int MostRounds = 30;
constexpr int MostActionsInLevel = 1500;
constexpr double PauseSeconds = 0.8;
/// Where a pan may start, as shares of the screen; it goes to the point opposite. A building that is held long enough
/// takes one for itself.
constexpr Vec2 PanStarts[]{{0.3f, 0.35f}, {0.7f, 0.65f}, {0.3f, 0.65f}, {0.7f, 0.35f}};
/// Rounds of closing before a pan, at most.
constexpr int MostClosings = 5;
constexpr float LeastPan = 0.5f;
const std::vector<const char*> ResultButtons{"Next", "Replay", "Btn_Home_Click", "Btn_Replay_Click"};

/// Taps the first of the buttons that is in view and not covered. Answers whether there was one.
bool TapAny(Driver& driver, const std::vector<const char*>& names) {
    const std::vector<Sighting> visible = SurveyVisible();
    for (const std::string_view name : names) {
        for (const Sighting& seen : visible) {
            if (seen.object->name != name || !IsExposed(seen)) continue;
            driver.Tap(seen.aim);
            driver.Wait(PauseSeconds);
            return true;
        }
    }
    return false;
}

/// The question before quitting may lie over anything. Here a yes does not quit, and leaves its thanks standing.
void CloseExit(Driver& driver) {
    if (Target("UiExit").Find()) TapAny(driver, {"Hide"});
}

bool IsResultShown() {
    return std::ranges::any_of(ResultButtons, [](const char* name) { return Target(name).Find().has_value(); });
}

void PlayLevelOut(WatchedGame& game) {
    for (int actions = 0; !IsResultShown(); ++actions) {
        if (!WatchedGame::IsInMiniGame()) return;
        if (actions == MostActionsInLevel) Fail("the mini-game's level can be neither won nor lost");
        game.Act();
    }
    for (int round = 0; round < MostRounds; ++round) {
        if (!IsResultShown()) return;
        CloseExit(game.driver);
        if (!TapAny(game.driver, ResultButtons)) game.driver.Wait(PauseSeconds);
    }
    Fail("the mini-game's result leads nowhere");
}

bool CloseSomething(Driver& driver) {
    if (const PointingHand* hand = World::Find<UITutorial>()->Hand()) {
        driver.Tap(WorldToPixel(hand->Owner().Position()));
        driver.Wait(PauseSeconds);
    }
    if (TapAny(driver, {"Btn_Take_Click", "Btn_Close_Click", "Hide", "ButtonHideHandle", "CancelHandle"})) {
        return true;
    }
    return World::Find<UiShop>() && World::Find<UiShop>()->IsDrawerOpen() && TapAny(driver, {"Btn_Shop_Click"});
}

bool Pans(Driver& driver) {
    const Vec2 screen = Screen::Size();
    for (const Vec2& start : PanStarts) {
        // A try that began on a building may have opened its popup, which would take every later one.
        for (int closing = 0; closing < MostClosings; ++closing) {
            if (!CloseSomething(driver)) break;
        }
        const Vec2 before = Camera::Main()->Owner().Position();
        driver.Press(start * screen);
        driver.MoveTo(screen - start * screen);
        const bool hasMoved = Distance(before, Camera::Main()->Owner().Position()) > LeastPan;
        driver.Release();
        if (hasMoved) return true;
    }
    return false;
}

bool OpensShop(Driver& driver) {
    return TapAny(driver, {"Btn_Shop_Click"}) && Target("ItemShop").Find() && TapAny(driver, {"Btn_Shop_Click"});
}

}  // namespace

void FindWayOut(WatchedGame& game) {
    Driver& driver = game.driver;
    std::string trouble = "one thing after another has to be closed";
    for (int round = 0; round < MostRounds; ++round) {
        if (WatchedGame::IsInMiniGame()) {
            PlayLevelOut(game);
            if (WatchedGame::IsInMiniGame()) return game.Count("way out: a mini-game went on");
        } else if (!WatchedGame::IsOnFarm()) {
            game.Settle();
        } else if (Tutorial::IsRunning()) {
            CloseExit(driver);
            Follower(driver).Finish();
            game.Count("way out: the tutorial was finished");
        } else if (CloseSomething(driver)) {
            continue;
        } else if (!Pans(driver)) {
            trouble = "the camera does not pan";
        } else if (!OpensShop(driver)) {
            trouble = "the shop does not open";
        } else if (GameShell::IsShowUiMove()) {
            trouble = "the placement bar does not go";
        } else {
            if (game.isSaveSound) Books::CheckBuildingsStand();
            return game.Count("way out: the farm was free");
        }
    }
    Fail("the player is stuck: {}", trouble);
}
