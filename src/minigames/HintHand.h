/// A hand that shows a gesture over and over: it presses at the first point, glides through the others and lets go.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

class SpriteRenderer;

class HintHand : public Component {
public:
    Handle<SpriteRenderer> hand;
    /// In the parent's frame. One point makes a tap.
    std::vector<Vec2> points;

private:
    void Enabled() override { StartRoutine(Demonstrate()); }
    void Disabled() override;

    Routine Demonstrate();
    void ShowPressed(bool isPressed) const;
};
