/// For a button that takes something from the player: it is deaf for a moment after it appears and after each click, so
/// the end of a double tap never presses it, whatever the first tap has brought under the finger.
#pragma once

#include "engine/scene/Component.h"

class AlphaGroup;
class Button;

class DoubleTapGuard : public Component {
public:
    /// Answers the button.
    static Button& Protect(Button& button);

private:
    void Enabled() override { Rest(); }
    void Rest();

    Handle<AlphaGroup> group_;
};
