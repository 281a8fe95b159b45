/// A hand that shows a gesture over and over: a tap on its object, or a drag from there.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

class Image;

class PointingHand : public Component {
public:
    Handle<Image> image;
    /// Spreads from the fingertip at each press.
    Handle<Image> ripple;
    Sprite raised;
    Sprite pressed;
    /// In UI units. With neither this nor `dragTo`, the hand taps.
    Vec2 dragBy;
    /// An object of the UI or of the world, followed as it moves.
    Handle<Object> dragTo;

private:
    void Enabled() override;
    void Update() override;

    double startTime_ = 0;
};
