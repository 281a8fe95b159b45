/// Components with which a pooled effect gives itself back.
#pragma once

#include "framework/GameComponent.h"

/// Ends its object after a while, or at once when the player levels up.
class AutoRecycle : public GameComponent {
public:
    /// Only deactivates the object.
    bool isHide = false;
    float timeDelay = 1.5f;

private:
    void Enabled() override;
    /// A call left over from this use would cut the next one short.
    void Disabled() override { CancelDelayedCalls(); }
    void Delay();
};

/// Recycles its object when the particle system on it has stopped.
class ParticleSystemAutoRecycle : public Component {
private:
    void Created() override;
};
