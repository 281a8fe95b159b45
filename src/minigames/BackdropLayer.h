/// A strip of scenery that always fills the view from side to side, and slides past more slowly the farther off it is.
#pragma once

#include "engine/scene/Object.h"

class SpriteRenderer;

class BackdropLayer : public Component {
public:
    /// The tiled picture; none for a layer that moves as a whole, such as the sun.
    Handle<SpriteRenderer> strip;
    /// 0 stays with the camera, like the sky; 1 stays with the ground.
    float nearness = 0;
    /// World units a second to the left.
    float drift = 0;

private:
    void Created() override { rest_ = Owner().Position(); }
    void AfterFrame() override;

    Vec2 rest_;
    float drifted_ = 0;
};
