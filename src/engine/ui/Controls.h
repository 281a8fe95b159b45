/// The widgets that the player operates. Each needs a graphic on or below its object to be hit.
#pragma once

#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"

/// The base of the controls. One that is not interactable is dimmed, and swallows presses without acting on them.
class Selectable : public Widget, public PointerHandler {
public:
    bool interactable = true;
    Color dimmedTint{0.72f, 0.72f, 0.72f, 1};

    /// Interactable itself, and in every alpha group above.
    bool IsOperable() const;

    void Narrow(UiScope& scope) const override;
};

class Button : public Selectable {
public:
    Signal<> clicked;

    void OnClick(const PointerEvent& event) override;
};

class Toggle : public Selectable {
public:
    explicit Toggle(bool isOn = false) : isOn_(isOn) {}

    /// Optional: active exactly while the toggle is on.
    Handle<Object> checkmark;
    /// For a change by the player or by `SetOn`.
    Signal<bool> changed;

    bool IsOn() const { return isOn_; }
    void SetOn(bool isOn);

    void OnClick(const PointerEvent& event) override;

private:
    void Enabled() override;
    void Show();

    bool isOn_;
};

/// A value on a horizontal track: the parent of the handle or of the fill, or else the slider's own rectangle.
class Slider : public Selectable {
public:
    /// Optional, stretched over its parent: its right anchor follows the value.
    Handle<UiRect> fill;
    /// Optional: its anchors follow the value.
    Handle<UiRect> handle;
    /// A bar that only shows the value.
    bool isReadOnly = false;
    /// For a change by the player or by a setter.
    Signal<float> changed;

    float Value() const { return value_; }
    void SetValue(float value);
    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max);
    bool HasWholeNumbers() const { return hasWholeNumbers_; }
    void SetWholeNumbers(bool hasWholeNumbers);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool ClaimsDrag(const PointerEvent& /*event*/) const override { return !isReadOnly && IsOperable(); }

private:
    void Enabled() override;
    void Show();

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool hasWholeNumbers_ = false;
};

/// Passes the pointer calls on as signals, for a builder to wire.
class PointerRelay : public Component, public PointerHandler {
public:
    Signal<> pressed;
    Signal<> dragBegan;
    Signal<> released;

    void OnPointerDown(const PointerEvent& /*event*/) override { pressed(); }
    void OnDragBegin(const PointerEvent& /*event*/) override { dragBegan(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { released(); }
};
