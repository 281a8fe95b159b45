/// The hidden debug panel: ten taps on an inconspicuous button reveal its widgets, among them a copy of the latest
/// console lines. The flag is stored under the object's name.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"
#include "framework/PerRun.h"

class Button;
class Label;
class Toggle;

class DebugMode : public Component {
public:
    using DebugModeChangedDelegate = Signal<bool>;
    using DebugModeEvent = Signal<>;

    static inline Handle<DebugMode> instance;
    static inline DebugModeChangedDelegate OnDebugModeChanged;
    static inline PerRun<bool> IsAuto;

    /// Without it the stored flag is not read back.
    Handle<Toggle> debugModeToggle;
    Handle<Button> buttonDebugModeButton;
    DebugModeEvent debugModeIsOnEvent;
    DebugModeEvent debugModeIsOffEvent;
    /// Active only in debug mode.
    std::vector<Handle<Object>> debugGroup;
    Handle<Button> sendDebugButton;
    Handle<Toggle> showLogPanelToggle;
    Handle<Object> logPanel;
    Handle<Label> textLog;
    Handle<Label> textWinLose;
    /// The most lines that the log keeps.
    std::size_t eventsDebugShow = 20;

    // For the UI, which lies above this layer: a text for a loading toast, one for a notice, and the log to share.
    Signal<std::string_view> unlocked;
    Signal<std::string_view> noticeRaised;
    Signal<std::string_view> logSent;

    static bool IsDebugMode() { return isDebugMode; }
    static void SetIsDebugMode(bool isOn);
    /// To the console, and to the panel when there is one.
    static void Log(std::string_view log, bool isError = false);
    static void LogError(std::string_view log) { Log(log, true); }
    static void UpdateWinLose();

    void ShowLogPanel(bool isOn);
    void SetLog(bool clear);
    void SwitchAutoPlay();

private:
    void Created() override;

    void CountTap();
    void ShowWidgets(bool isOn);
    void Record(std::string_view log, bool isError);

    static inline PerRun<bool> isDebugMode;
    /// Newest first.
    std::deque<std::string> events_;
    int showDebugModeCount_ = 0;
};
