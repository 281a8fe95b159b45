/// Moves its object along straight legs between waypoints, forwards or back, in a fixed time for the whole way.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

class WaypointPath : public Component {
public:
    /// World positions, the start included; at least two.
    std::vector<Vec2> waypoints;
    float duration = 1;
    Ease ease = Ease::Linear;

    Signal<> reachedEnd;
    Signal<> reachedStart;

    /// From the start, forwards.
    void Restart();
    /// From where it is.
    void Play() { direction_ = 1; }
    void PlayBackwards() { direction_ = -1; }
    void Pause() { direction_ = 0; }
    /// Stops at the end without a signal.
    void JumpToEnd();

    bool IsPlaying() const { return direction_ != 0; }
    /// The direction of the present leg, towards the end of the path.
    Vec2 Forward() const { return forward_; }

private:
    void Update() override;
    void GoTo(float progress);

    float progress_ = 0;
    float direction_ = 0;
    Vec2 forward_{1, 0};
};
