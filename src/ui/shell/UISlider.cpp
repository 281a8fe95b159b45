/*
 * Ties a slider to its stored value and its text. The stored value is set before the change
 * handler is connected, so restoring it does not pass through `OnValueChanged` and get saved
 * again.
 */
#include "ui/shell/UISlider.h"

#include "engine/base/Utf8.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "ui/shell/Quality.h"

void UISlider::Created() {
    if (!slider) slider = Owner().Find<Slider>();
    if (slider && autoSaveLoad) SetValue(Prefs::GetFloat(Owner().name, Value()));
}

void UISlider::FirstFrame() {
    slider->changed.Connect(this, &UISlider::OnValueChanged);
    if (autoUpdateStatus) UpdateStatus();
}

void UISlider::SetStringValue(const std::string& text) {
    if (valueText) valueText->SetText(toUpper ? Utf8::ToUpper(text) : text);
}

void UISlider::OnValueChanged(float value) {
    if (autoUpdateStatus) UpdateStatus();
    if (!autoSaveLoad) return;
    Prefs::SetFloat(Owner().name, value);
    Prefs::Save();
}

void UISlider::SetValueAnimation(float nextValue, float timeAnimation) {
    Tweens::Kill(*this);
    const float seconds = static_cast<float>(QualitySetting::QualityInt()) * timeAnimation;
    Tweens::Value(*this, Value(), nextValue, seconds, [this](float value) { SetValue(value); }).OnComplete([this] {
        UpdateStatus();
    });
    // At quality 0 the duration is 0, so the tween is completed here instead of being left to run.
    if (seconds <= 0) Tweens::Complete(*this);
}

void UISlider::UpdateStatus() {
    const std::size_t point = valueFormat.find('.');
    // "#0.0" has its point at index 2 of 4 characters, which gives 4 - 2 - 1 = 1 decimal.
    const std::size_t decimals = point == std::string::npos ? 0 : valueFormat.size() - point - 1;
    SetStringValue(fmt::format("{:.{}f}{}", ScaleValue(), decimals, valueName));
}
