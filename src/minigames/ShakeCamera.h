/// Shakes the mini-game camera for a second.
#pragma once

#include "engine/scene/Component.h"

class Animator;

class ShakeCamera : public Component {
public:
    static inline Handle<ShakeCamera> instance;

    /// Shakes while its "rung" is set.
    Handle<Animator> anim;

    void Rung() { StartRoutine(Shake()); }

private:
    void Created() override { instance = this; }
    void Disabled() override;

    Routine Shake();
};
