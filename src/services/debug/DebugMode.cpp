/*
 * Keeps the debug flag, the widgets that depend on it and the on-screen log in step. Taps, the
 * toggle and the stored value all lead to `SetIsDebugMode`, which announces the change, updates
 * the widgets and saves it. Log lines go to the console first and then, if a panel exists, through
 * `Record` into a bounded queue that `SetLog` prints as one text.
 */
#include "services/debug/DebugMode.h"

#include "data/DataManager.h"
#include "data/GameStatisticsManager.h"
#include "engine/device/Device.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

namespace {

constexpr int TapsToOpen = 10;
constexpr const char* ErrorRule = "--------------------\n";

/// "09:05:00 AM".
std::string TimeOfDay(const DateTime& time) {
    // Maps 0-23 to a 12-hour clock: hour 0 gives 11 % 12 + 1 = 12 AM, hour 12 gives 12 PM and hour
    // 13 gives 24 % 12 + 1 = 1 PM.
    return fmt::format("{:02}:{:02}:{:02} {}", (time.hour + 11) % 12 + 1, time.minute, time.second,
                       time.hour < 12 ? "AM" : "PM");
}

bool IsWired(const Component* widget, std::string_view name) {
    if (!widget) Log::Warning("[UILog] {} is NULL", name);
    return widget != nullptr;
}

}  // namespace

void DebugMode::Created() {
    instance = this;
    GameStatisticsManager::streaksChanged.Connect(this, UpdateWinLose);
    if (IsWired(showLogPanelToggle, "showLogPanel"))
        showLogPanelToggle->changed.Connect(this, &DebugMode::ShowLogPanel);
    if (IsWired(sendDebugButton, "sendDebugButton"))
        sendDebugButton->clicked.Connect(this, [this] { logSent(textLog->Text()); });
    if (IsWired(buttonDebugModeButton, "buttonDebugModeButton"))
        buttonDebugModeButton->clicked.Connect(this, &DebugMode::CountTap);
    if (!debugModeToggle) return;
    // Restores the stored flag before the toggle is connected, so the handler below sees only
    // later changes.
    SetIsDebugMode(Prefs::GetInt(Owner().name) == 1);
    debugModeToggle->changed.Connect(this, [](bool isOn) {
        // `SetIsDebugMode` itself sets the toggle. The comparison ends that circle, and it works
        // because the flag is stored before the widgets are touched.
        if (isOn != IsDebugMode()) SetIsDebugMode(isOn);
    });
}

void DebugMode::SetIsDebugMode(bool isOn) {
    isDebugMode = isOn;
    OnDebugModeChanged(isOn);
    // Without a manager the flag and the signal still change, but nothing is shown or saved.
    if (!instance) return;
    (isOn ? instance->debugModeIsOnEvent : instance->debugModeIsOffEvent)();
    instance->ShowWidgets(isOn);
    Prefs::SetInt(instance->Owner().name, isOn);
    Prefs::Save();
}

void DebugMode::ShowWidgets(bool isOn) {
    if (debugModeToggle) {
        debugModeToggle->SetOn(isOn);
        debugModeToggle->Owner().SetActive(isOn);
    }
    for (Object* widget : debugGroup) {
        if (widget) widget->SetActive(isOn);
    }
}

void DebugMode::CountTap() {
    // The count is never reset: the tenth tap opens the panel, and after it has been closed a
    // single tap opens it again.
    if (++showDebugModeCount_ < TapsToOpen) return;
    unlocked("Debug mode is show!");
    SetIsDebugMode(true);
    UpdateWinLose();
}

void DebugMode::Log(std::string_view log, bool isError) {
    if (isError) {
        ::Log::Error("{}", log);
    } else {
        ::Log::Info("{}", log);
    }
    // A failure to show a line must not reach the code that logged it. The handler writes to the
    // console directly, since calling this method again could fail the same way.
    try {
        if (instance) instance->Record(log, isError);
    } catch (const std::exception& error) {
        ::Log::Error("[UILog] : {}", error.what());
    }
}

void DebugMode::Record(std::string_view log, bool isError) {
    // Lines are pushed to the front, so the rule pushed first ends up below the error and the
    // second one above it. An error thus uses three of the `eventsDebugShow` entries.
    if (isError) events_.push_front(ErrorRule);
    events_.push_front(fmt::format("{} - {}{}\n", TimeOfDay(Device::Now()), isError ? "[ERROR] - " : "", log));
    if (isError) events_.push_front(ErrorRule);
    // Cuts from the back, where the oldest lines are.
    if (events_.size() > eventsDebugShow) events_.resize(eventsDebugShow);
    SetLog(false);
}

void DebugMode::ShowLogPanel(bool isOn) {
    logPanel->SetActive(isOn);
    // Closing the panel also empties the log; opening it only prints what is there.
    SetLog(!isOn);
}

void DebugMode::SetLog(bool clear) {
    if (clear) events_.clear();
    std::string text;
    for (const std::string& line : events_) text += line;
    textLog->SetText(text);
}

void DebugMode::UpdateWinLose() {
    const UserData* user = DataManager::UserData();
    // The streak signal can arrive before the user data is loaded, or without a panel.
    if (instance && user)
        instance->textWinLose->SetText(fmt::format("WS:{}  LS:{}", user->WinStreak(), user->LoseStreak()));
}

void DebugMode::SwitchAutoPlay() {
    IsAuto = !*IsAuto;
    noticeRaised(fmt::format("Auto play is turned {}!", *IsAuto ? "ON" : "OFF"));
}
