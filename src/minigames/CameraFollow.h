/// Keeps the mini-game camera on the farm-rescue hero until the end of the path is near. It moves the camera within
/// its mount, which rests at the origin and does the shaking.
#pragma once

#include "engine/scene/Object.h"

class CameraFollow : public Component {
public:
    static inline Handle<CameraFollow> instance;

    Handle<Object> Target;
    /// Following ends within `distancePosWin` of here.
    Vec2 posWin;
    float distancePosWin = 0;
    float offsetX = -1;

    void SetTarget(Object& target, Vec2 end);
    void RestPosition() { Owner().SetLocalPosition(tempPos_); }

private:
    void Created() override;
    void AfterFrame() override;

    Vec2 tempPos_;
};
