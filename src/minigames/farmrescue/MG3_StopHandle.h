/// A place on the path where the hero waits until the player opens it. Its object's name says what opens it.
#pragma once

#include "framework/Enums.h"
#include "framework/GameComponent.h"

struct MessagerKeyHandle;

class MG3_StopHandle : public GameComponent {
public:
    /// Halts the hero while it is enabled.
    Handle<Collider> box;
    /// Where the hero goes in place of this waypoint, or none.
    Handle<Object> nextPosMove;

private:
    void Enabled() override;

    void OnCompleteKeyHandle(const MessagerKeyHandle& key);
    void OnCompleteRotateHandle(RotateDirection direction);
    void Open();
};
