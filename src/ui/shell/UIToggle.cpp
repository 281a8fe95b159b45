/*
 * Keeps a toggle, its stored state and its on and off displays in step. `Created` restores the
 * state before `FirstFrame` connects the handlers, so the restoring neither saves again nor makes
 * `UIVibrate` buzz.
 */
#include "ui/shell/UIToggle.h"

#include "engine/device/Device.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Controls.h"
#include "ui/shell/LocalizedManager.h"

void UIToggle::Created() {
    instance = this;
    if (!toggle) toggle = Owner().Find<Toggle>();
    // Stored as 1 or 0; with nothing stored, the toggle keeps the state it has.
    if (toggle && autoSaveLoad) SetIsOn(Prefs::GetInt(Owner().name, isOn()) == 1);
}

void UIToggle::FirstFrame() {
    // The lambda calls through the virtual method, so a subclass's `OnValueChanged` is the one
    // that runs.
    OnChangedAction([this](bool isOn) { OnValueChanged(isOn); });
    UpdateStatus();
}

bool UIToggle::isOn() const { return toggle->IsOn(); }

void UIToggle::SetIsOn(bool isOn) { toggle->SetOn(isOn); }

void UIToggle::OnChangedAction(std::function<void(bool)> action) { toggle->changed.Connect(this, std::move(action)); }

void UIToggle::OnValueChanged(bool isOn) {
    if (autoSaveLoad) {
        UpdateStatus();
        Prefs::SetInt(Owner().name, isOn);
        Prefs::Save();
    }
    Log::Info("{} {}", Owner().name, isOn ? "True" : "False");
}

void UIToggle::UpdateStatus() {
    if (objOff) objOff->SetActive(!isOn());
    if (objOn) objOn->SetActive(isOn());
    if (status) status->SetKey(isOn() ? keyOn : keyOff);
}

void UIVibrate::FirstFrame() {
    UIToggle::FirstFrame();
    // Added to the base's handler, which goes on saving the state.
    OnChangedAction(ToggleVibrate);
}

void UIVibrate::Vibrate() { ToggleVibrate(instance && instance->isOn()); }

void UIVibrate::ToggleVibrate(bool isOn) {
    if (isOn) Device::Vibrate();
}
