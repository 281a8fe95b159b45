/// A switch that remembers its state, under its object's name.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Toggle;
class UILocalizedText;

class UIToggle : public Component {
public:
    /// The one created last.
    static inline Handle<UIToggle> instance;

    /// When empty, the toggle on its own object. It holds the stored state from this component's creation on.
    Handle<Toggle> toggle;
    /// Optional: shows `keyOn` or `keyOff`.
    Handle<UILocalizedText> status;
    std::string keyOn = "On";
    std::string keyOff = "Off";
    bool autoSaveLoad = true;
    // Optional: each is active in its own state.
    Handle<Object> objOn;
    Handle<Object> objOff;

    bool isOn() const;
    void SetIsOn(bool isOn);
    virtual void OnChangedAction(std::function<void(bool)> action);
    virtual void OnValueChanged(bool isOn);
    void UpdateStatus();

protected:
    void Created() override;
    void FirstFrame() override;
};

/// The vibration switch, which answers with a buzz when it is turned on.
class UIVibrate : public UIToggle {
public:
    /// Vibrates if `UIToggle::instance` is on.
    static void Vibrate();
    static void ToggleVibrate(bool isOn);

private:
    void FirstFrame() override;
};
