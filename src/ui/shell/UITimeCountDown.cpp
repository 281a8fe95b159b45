/*
 * Keeps one target time in memory and in the store, and refreshes the label about once a second
 * until the target is reached. `Created` restores the target, enabling the object starts the
 * countdown and disabling it stops it. A claim clears the target, and only then does
 * `SetPointTime` accept another.
 */
#include "ui/shell/UITimeCountDown.h"

#include "engine/store/Prefs.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "framework/helpers/DateTimeConverter.h"
#include "framework/helpers/SeenClock.h"

namespace {

constexpr const char* CaptionKey = "countDownStatusOnTime";

}  // namespace

std::string UITimeCountDown::CountDownStatusOnTime() {
    const std::string stored = Prefs::GetString(CaptionKey);
    return stored.empty() ? "NOW Action!" : stored;
}

void UITimeCountDown::SetCountDownStatusOnTime(std::string text) {
    Prefs::SetString(CaptionKey, std::move(text));
    Prefs::Save();
}

void UITimeCountDown::Created() {
    if (button) {
        button->clicked.Clear();
        button->clicked.Connect(this, &UITimeCountDown::OnButtonPressed);
    }
    // Text that does not parse leaves the countdown without a target.
    if (const auto stored = DateTime::Parse(Prefs::GetString(Owner().name))) pointTime_ = stored;
}

void UITimeCountDown::SetPointTime(DateTime value) {
    if (pointTime_) return;
    pointTime_ = value;
    Prefs::SetString(Owner().name, value.Text());
    Prefs::Save();
    // An inactive object needs no `Restart` here: activating it leads to `Enabled`, which does
    // that.
    if (IsLive()) {
        Restart();
    } else {
        Owner().SetActive(true);
    }
}

void UITimeCountDown::SetTimeInSeconds(std::int64_t seconds) {
    // So that a clock set back after a kill makes the wait no longer.
    SeenClock::Store();
    SetPointTime(DateTime::FromSeconds(SeenClock::LocalNow().ToSeconds() + seconds));
}

bool UITimeCountDown::IsTime() const { return pointTime_ && *pointTime_ <= SeenClock::LocalNow(); }

void UITimeCountDown::UpdateStatus() {
    if (!pointTime_) {
        countDownStatus->SetText("--");
        if (hideStatusIfNotTime) Owner().SetActive(false);
    } else if (IsTime()) {
        countDownStatus->SetText(CountDownStatusOnTime());
        OnTime(*pointTime_);
    } else {
        countDownStatus->SetText("-" + DateTimeConverter::ToCountDown(*pointTime_));
    }
}

void UITimeCountDown::Restart() {
    StopAllRoutines();
    StartRoutine(CountDown());
}

Routine UITimeCountDown::CountDown() {
    UpdateStatus();
    // Without a target, or with one already reached, the refresh above is the only one.
    while (pointTime_ && !IsTime()) {
        co_await Seconds(1);
        UpdateStatus();
    }
}

void UITimeCountDown::OnButtonPressed() {
    if (!IsTime()) return EventIsNotTime();
    StopAllRoutines();
    // Cleared before `EventIsTime`, so that a handler can set the next target at once. Clearing
    // afterwards would wipe that new target from memory and from the store.
    pointTime_.reset();
    // Left in the store, the target could be claimed again after every start.
    Prefs::Delete(Owner().name);
    UpdateStatus();
    EventIsTime();
}
