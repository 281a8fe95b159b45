/*
 * Keeps the ship's trip as a number of seconds in the save, which `CountDown` lowers once a second
 * while it tells listeners the time left. A new trip, a restored one and a speed-up all go through
 * `CountDownFrom`, so at most one count runs. `Prepare` loads the orders and, once per start of
 * the farm, takes the time away off the trip.
 */
#include "farm/production/HarborManager.h"

#include "data/DataManager.h"
#include "engine/store/Prefs.h"
#include "farm/production/ShipController.h"
#include "farm/world/CameraCue.h"
#include "farm/world/TimeAway.h"
#include "framework/events/Messages.h"
#include "ui/shell/GameShell.h"

namespace {

constexpr std::string_view TimeKey = "time_sendOrder_harbor";
/// Inverted: 1 once the opening has been shown.
constexpr std::string_view IsNewUnlockKey = "isNewUnlock_harbor";
constexpr std::string_view TimerName = "harbor";

constexpr float StartUpDelay = 3;
constexpr int TestTripSeconds = 30;

bool IsOpen() { return PlayerPrefSave::Level() >= DataManager::GameConfig()->LevelUnlockOrderHarbor; }

bool isNewUnlock() { return Prefs::GetInt(IsNewUnlockKey) == 0; }

}  // namespace

int HarborManager::timeLife() { return std::max(Prefs::GetInt(TimeKey), 0); }

void HarborManager::Enabled() {
    Listen(EventID::OnStartCountDownHarbor, &HarborManager::OnStartCountDownHarborHandle);
    Listen(EventID::OnSpeedUpHarbor, &HarborManager::OnSpeedUpHarborHandle);
    Listen(EventID::OnClickObject, &HarborManager::OnClickObjectHandle);
    Listen(EventID::OnHidePopupLevelUp, &HarborManager::OnHidePopupLevelUpHandle);
    // The quay changes at the level-up itself, while the opening waits until the popup has gone.
    Listen(EventID::OnLevelUp, &HarborManager::ShowQuay);
}

void HarborManager::FirstFrame() {
    for (Object* effect : partical) effect->SetActive(false);
    ShowQuay();
    CallAfter(StartUpDelay, &HarborManager::DelayLoadOrder);
}

void HarborManager::DelayLoadOrder() {
    Prepare();
    if (IsOpen() && isNewUnlock()) ShowOpening();
}

void HarborManager::Prepare() {
    OrderHarborAsset& book = *DataManager::OrderHarborAsset();
    // Orders saved earlier take precedence; new ones are made only if loading leaves the list
    // empty.
    if (IsOpen() && book.list.empty()) {
        book.LoadOrder();
        if (book.list.empty()) book.CreatOrder();
    }
    // The exchange returns the old value, so only the first call restores. `Prepare` can be called
    // many times, and a later restore would set the ship off and restart its count in the middle
    // of a trip.
    if (!std::exchange(isTripRestored_, true)) RestoreTrip();
}

void HarborManager::RestoreTrip() {
    // With 300 seconds stored and 120 away, 180 remain and the ship sails on. With 400 away the
    // result is held at 0, the stored time is cleared and the gift is made ready at once.
    const int seconds = shipController->isRun() ? std::max(timeLife() - TimeAway::Claim(TimerName), 0) : 0;
    if (seconds > 0) {
        shipController->Shiping();
        return CountDownFrom(seconds);
    }
    if (timeLife() > 0) Prefs::SetInt(TimeKey, 0);
    if (shipController->isRun()) shipController->GiftReady();
}

void HarborManager::ShowOpening() {
    Prefs::SetInt(IsNewUnlockKey, 1);
    for (Object* effect : partical) effect->SetActive(true);
    CameraCue::PanTo(harbor->Position(), WhileAlive([] { PostEvent(EventID::OnShowHandTutorial, true); }));
}

void HarborManager::ShowQuay() {
    objLocked->SetActive(!IsOpen());
    objOpen->SetActive(IsOpen());
}

void HarborManager::CountDownFrom(int seconds) {
    Prefs::SetInt(TimeKey, seconds);
    // Two counts at once would both lower the same stored number, and the trip would pass twice as
    // fast. The new time is stored before the start because `CountDown` reads it from there.
    StopTask(countDown_);
    countDown_ = StartRoutine(CountDown());
}

Routine HarborManager::CountDown() {
    // From 3 it posts 3, 2 and 1, then the ship's return and a last 0. A speed-up starts it from
    // 0, which skips the loop and goes straight to the return.
    while (timeLife() > 0) {
        PostEvent(EventID::OnUpdateTimeHarbor, timeLife());
        co_await Seconds(1);
        Prefs::SetInt(TimeKey, std::max(timeLife() - 1, 0));
    }
    PostEvent(EventID::OnShipBack);
    PostEvent(EventID::OnUpdateTimeHarbor, 0);
}

void HarborManager::OnStartCountDownHarborHandle(int seconds) {
    // The time away so far is not this trip's.
    TimeAway::Claim(TimerName);
    CountDownFrom(GameShell::IsTest() ? TestTripSeconds : seconds);
}

void HarborManager::OnClickObjectHandle(const MessageObject& message) {
    if (message.type == ObjectMouseDown::Harbor) PostEvent(EventID::OnShowHandTutorial, false);
}

void HarborManager::OnHidePopupLevelUpHandle() {
    // In the other builds a level-up leaves the farm, and the next start shows the opening.
    if (GameShell::BuildMarketing() == BuildMarketing::Farm) DelayLoadOrder();
}
