/*
 * Turns pointer calls into changes of state and signals for buttons, toggles and sliders. Player
 * input passes `IsOperable` first, while the setters work on a disabled control too. A setter
 * stores the value, updates the visuals and only then signals, so a listener sees the new state.
 */
#include "engine/ui/Controls.h"

#include "engine/ui/Graphic.h"

bool Selectable::IsOperable() const { return interactable && AlphaGroup::AllowsInput(Owner()); }

void Selectable::Narrow(UiScope& scope) const {
    if (!interactable) scope.tint = scope.tint * dimmedTint;
}

void Button::OnClick(const PointerEvent& /*event*/) {
    if (IsOperable()) clicked();
}

void Toggle::SetOn(bool isOn) {
    // An unchanged value ends here, so a listener that sets the same state again starts no loop.
    if (std::exchange(isOn_, isOn) == isOn) return;
    Show();
    changed(isOn);
}

void Toggle::OnClick(const PointerEvent& /*event*/) {
    if (IsOperable()) SetOn(!isOn_);
}

void Toggle::Enabled() { Show(); }

void Toggle::Show() {
    if (checkmark) checkmark->SetActive(isOn_);
}

void Slider::SetValue(float value) {
    // Rounds before limiting, so the range holds even with fractional ends: 2.6 in 0 to 2.5 rounds
    // to 3 and ends as 2.5.
    value = std::max(min_, std::min(hasWholeNumbers_ ? std::round(value) : value, max_));
    const bool isChanged = std::exchange(value_, value) != value;
    Show();
    if (isChanged) changed(value);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool hasWholeNumbers) {
    hasWholeNumbers_ = hasWholeNumbers;
    SetValue(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!ClaimsDrag(event)) return;
    const UiRect* part = handle ? handle : fill;
    const UiRect& track = part ? part->Owner().Parent()->Get<UiRect>() : Rect();
    const Box box = track.LocalBox();
    if (box.Size().x > 0)
        SetValue(Lerp(min_, max_, (track.ScreenToLocal(event.position).x - box.min.x) / box.Size().x));
}

void Slider::Enabled() { Show(); }

void Slider::Show() {
    // An empty range would divide by zero; it shows as 0.
    const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    if (fill) fill->SetAnchors(fill->AnchorMin(), {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}
