/// A label that counts down to a date and time, which it stores under its object's name, and a button that claims it.
#pragma once

#include <optional>
#include <string>

#include "engine/device/DateTime.h"
#include "engine/scene/Component.h"

class Button;
class Label;

class UITimeCountDown : public Component {
public:
    Handle<Label> countDownStatus;
    /// Deactivates the object while there is no target.
    bool hideStatusIfNotTime = true;
    /// Optional.
    Handle<Button> button;
    // The button was pressed too early, or in time.
    Signal<> EventIsNotTime;
    Signal<> EventIsTime;
    /// Called whenever the label is refreshed with its target reached.
    std::function<void(DateTime)> OnTime = [](DateTime) { Log::Info("NOW is the time! Do something!"); };

    /// What a reached target shows; one stored text serves all countdowns.
    static std::string CountDownStatusOnTime();
    static void SetCountDownStatusOnTime(std::string text);

    std::optional<DateTime> PointTime() const { return pointTime_; }
    /// Ignored while a target is set.
    void SetPointTime(DateTime value);
    // From now.
    void SetTimeInSeconds(std::int64_t seconds);
    void SetTimeInMinutes(std::int64_t minutes) { SetTimeInSeconds(minutes * 60); }
    void SetTimeInHours(std::int64_t hours) { SetTimeInMinutes(hours * 60); }
    bool IsTime() const;

    void UpdateStatus();

private:
    void Created() override;
    void Enabled() override { Restart(); }
    void Disabled() override { StopAllRoutines(); }

    void Restart();
    Routine CountDown();
    void OnButtonPressed();

    std::optional<DateTime> pointTime_;
};
