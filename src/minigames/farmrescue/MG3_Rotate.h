/// An object that turns with any drag on the screen. A release over it announces where it points.
#pragma once

#include "framework/Enums.h"
#include "framework/GameComponent.h"

class Camera;

class MG3_Rotate : public GameComponent {
public:
    /// What an angle from 0 to 360 stands for.
    static RotateDirection DirectionAt(float degrees);

private:
    void FirstFrame() override;
    void AfterFrame() override;

    float PointerHeading() const;

    Handle<Camera> myCam_;
    Handle<Collider> col_;
    Vec2 screenPos_;
    float angleOffset_ = 0;
    bool isGripped_ = false;  // A press from before it appeared does not turn it.
};
