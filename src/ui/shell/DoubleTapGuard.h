/// For a button that takes something from the player. For a moment after it appears and after each click, it ignores a
/// press where the pointer already was: the end of a double tap, whatever the first tap has brought under the finger.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

class AlphaGroup;
class Button;

class DoubleTapGuard : public Component, public PointerHandler {
public:
    /// Answers the button.
    static Button& Protect(Button& button);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Enabled() override { NoteTap(); }
    void NoteTap();

    Handle<AlphaGroup> group_;
    double tapTime_ = 0;
    Vec2 tapPosition_;
};
