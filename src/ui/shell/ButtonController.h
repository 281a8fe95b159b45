/// Makes a button answer the finger: it shrinks and sounds under a press, and springs back on release.
#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"
#include "services/audio/Sounds.h"

class ButtonController : public Component, public PointerHandler {
public:
    bool sacleWhenClick = true;
    /// Optional: what shrinks in place of the button itself.
    Handle<Object> childScale;
    Vec2 vtScale{0.85f, 0.85f};
    float scaleTime = 0.3f;
    /// Empty for a silent button.
    std::string soundButton = Sounds::OpenPopup;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Disabled() override;

    Object& Scaled() const { return childScale ? *childScale : Owner(); }
    void ScaleTo(Vec2 scale, float seconds);

    bool isPressed_ = false;
};
