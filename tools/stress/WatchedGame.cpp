/*
 * Plays one launch of the game with random actions, audits the books after each of them and counts
 * what was reached. Actions go through the driver, whose frames come back to OnFrameEnded, so
 * logged errors and unpaid buildings are looked for while an action is still running. The log sink
 * merely stores the first error; CheckErrors later turns it into a failure. Counts and the final
 * state go into the caller's report, which has to outlive the object.
 */
#include "stress/WatchedGame.h"

#include <utility>

#include "data/PlayerPrefSave.h"
#include "data/Tutorial.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/TouchCamera.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Ui.h"
#include "farm/production/CountDownTime.h"
#include "farm/world/PlacementGrid.h"
#include "framework/states/GameStateManager.h"
#include "minigames/MiniGameHost.h"
#include "playtest/Monkey.h"
#include "stress/Child.h"
#include "ui/shell/Panel.h"

namespace {

/// The processor seconds that one second of the game may take, a start included.
constexpr int HangSeconds = STRESS_HANG_SECONDS;
constexpr int ActionsPerPlace = 20;
constexpr double SettleSeconds = 8;

}  // namespace

// The monkey's seed is the complement of the engine's, so the two do not start from the same
// number, yet one launch seed fixes both.
WatchedGame::WatchedGame(const LaunchOptions& options, Report& report)
    : driver(options), report_(report), random_(~options.engine.seed) {
    Child::Allow(HangSeconds);
    previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && !error_) error_ = line;
    });
    driver.obeysQuitRequests = false;
    driver.frameEnded.Connect(this, &WatchedGame::OnFrameEnded);
    Analytics::Get().sent.Connect(this,
                                  [this](const std::string& name, const AnalyticsData&) { Count("event: " + name); });
}

WatchedGame::~WatchedGame() {
    // The sink captures this object, so it has to go before the members do. What the driver logs
    // while it is torn down after this body reaches the previous sink.
    Log::SetSink(std::move(previousSink_));
    Child::Allow(0);
}

bool WatchedGame::Act() {
    MonkeyAround(driver, random_);
    Count(Counted::Actions);
    Books::CheckBalances();
    if (!isSaveSound) return false;

    Books::CheckBuildCounts();
    // The first reading has nothing to be compared with, so the first audited action answers false
    // whatever it did.
    const std::optional<Books> before = std::exchange(books_, Books::Read());
    if (!before) return false;
    for (const auto& [place, count] : books_->places) {
        // A place that went from 3 to 5 counts once as "more", not twice.
        const std::int64_t change = count - CountOf(before->places, place);
        if (change != 0) Count((change > 0 ? "more: " : "less: ") + place);
    }
    return books_->places != before->places;
}

void WatchedGame::Roam(int actions) {
    for (int action = 1; action <= actions; ++action) {
        // Counting from 1 puts the first look around before action 20; a roam of 19 actions has
        // none.
        if (action % ActionsPerPlace == 0) LookAround();
        Act();
    }
}

void WatchedGame::Settle() {
    if (!driver.RunUntil([] { return IsOnFarm() || IsInMiniGame(); }))
        Fail("the game shows neither farm nor mini-game");
    driver.Wait(SettleSeconds);
}

void WatchedGame::LookAround() {
    if (!IsOnFarm() || Tutorial::IsRunning() || TouchCamera::LockCam) return;
    std::vector<Sighting> things = Survey();
    // Widgets do not lie in the world that the camera moves over, so only things without a UiRect
    // are worth a jump.
    std::erase_if(things,
                  [](const Sighting& seen) { return !IsInteractive(*seen.object) || seen.object->Find<UiRect>(); });
    if (!things.empty()) World::Find<TouchCamera>()->JumpTo(PixelToWorld(PickByKind(things, random_).aim));
}

void WatchedGame::Record() {
    report_.clock = Device::Now().ToSeconds();
    report_.isInTutorial = Tutorial::IsRunning();
    report_.isPressing = driver.IsPressing();
    if (isSaveSound) report_.holdings = Books::Read().holdings;
    for (const CountDownTime* timer : World::FindAll<CountDownTime>()) {
        // A timer without a key has no name to be recorded under. One with no time left counts
        // only if it is complete.
        if (timer->keyId.empty() || (timer->timeLife() <= 0 && !timer->isComplete())) continue;
        // An absolute time: at clock 1000, 30 seconds left give 1030, and a timer that has overrun
        // gives 1000.
        report_.deadlines[timer->keyId] = report_.clock + std::max(timer->timeLife(), 0);
    }
}

void WatchedGame::Quit() {
    // The report reads the running game, so it is written before the driver quits. Errors are
    // checked last, to catch one logged on the way out.
    Record();
    driver.Quit();
    CheckErrors();
}

bool WatchedGame::IsOnFarm() { return GameStateManager::CurrentState() == GameState::Play; }

bool WatchedGame::IsInMiniGame() {
    return GameStateManager::CurrentState() == GameState::Idle && MiniGameHost::instance;
}

void WatchedGame::OnFrameEnded() {
    if (++frames_ % Driver::FramesPerSecond == 0) {
        // The allowance is renewed by finished frames alone, so a frame that never ends uses up
        // what is left of it.
        Child::Allow(HangSeconds);
        Count("seconds played");
    }
    CheckErrors();
    if (Input::PointerPressed()) CountPress();
    if (isSaveSound) CheckPurchaseIsPaid();
}

void WatchedGame::CountPress() {
    const Object* widget = Ui::UnderPointer();
    const Button* button = widget ? widget->FindAbove<Button>() : nullptr;
    if (!button) return;
    const Panel* panel = widget->FindAbove<Panel>();
    Count(fmt::format("press: {}{}", panel ? panel->Owner().name + "/" : "", button->Owner().name));
}

void WatchedGame::CheckPurchaseIsPaid() {
    const int coins = std::exchange(coins_, PlayerPrefSave::Coin());
    const int buildings = std::exchange(buildings_, PlayerPrefSave::TotalObject());
    // After 4 buildings and 100 coins, 5 and 100 fail, while 5 and 80 pass. An earlier count of 0
    // is passed over, which covers the first frame, when nothing has been read yet.
    if (buildings > 0 && buildings_ == buildings + 1 && coins_ >= coins) Fail("building {} came unpaid", buildings_);
}

void WatchedGame::CheckErrors() const {
    if (error_) Fail("the game logged an error: {}", *error_);
}
