/// Slides a strip of water along.
#pragma once

#include "engine/scene/Object.h"
#include "engine/time/Time.h"

class MG3_WaterSurface : public Component {
public:
    float speed = 0;
    /// Rests at x = 0 in its parent.
    Handle<Object> tfMove;
    /// The width of the strip's pattern. It jumps back by that much, unseen, so that the river never runs dry.
    float repeat = 1;

private:
    void AfterFrame() override {
        const Vec2 position = tfMove->LocalPosition();
        tfMove->SetLocalPosition({std::fmod(position.x + speed * Time::Delta(), repeat), position.y});
    }
};
