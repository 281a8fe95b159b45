/// A slider that remembers its value, under its object's name, and writes it out.
#pragma once

#include <string>

#include "engine/ui/Controls.h"

class Label;

class UISlider : public Component {
public:
    float scaleValue = 1;
    /// Optional.
    Handle<Label> valueText;
    /// The text has as many decimals as this has places after its point.
    std::string valueFormat = "#0.0";
    /// Follows the number.
    std::string valueName;
    bool toUpper = true;
    bool autoUpdateStatus = true;
    bool autoSaveLoad = true;
    /// When empty, the slider on its own object.
    Handle<Slider> slider;

    float Value() const { return slider->Value(); }
    void SetValue(float value) { slider->SetValue(value); }
    float ScaleValue() const { return Value() * scaleValue; }
    void SetScaleValue(float value) { SetValue(value / scaleValue); }
    float MinValue() const { return slider->Min(); }
    void SetMinValue(float value) { slider->SetRange(value, MaxValue()); }
    float MaxValue() const { return slider->Max(); }
    void SetMaxValue(float value) { slider->SetRange(MinValue(), value); }
    bool WholeNumbers() const { return slider->HasWholeNumbers(); }
    void SetWholeNumbers(bool value) { slider->SetWholeNumbers(value); }
    void SetStringValue(const std::string& text);

    void OnChangedAction(std::function<void(float)> action) { slider->changed.Connect(this, std::move(action)); }
    void OnValueChanged(float value);
    /// Takes `timeAnimation` for each step of quality above the lowest.
    void SetValueAnimation(float nextValue, float timeAnimation);
    void UpdateStatus();

private:
    void Created() override;
    void FirstFrame() override;
};
