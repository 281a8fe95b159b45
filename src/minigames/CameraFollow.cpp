/*
 * Places the camera at the target's position plus `offsetX` until the end is near.
 */
#include "minigames/CameraFollow.h"

void CameraFollow::Created() {
    instance = this;
    tempPos_ = Owner().LocalPosition();
}

void CameraFollow::SetTarget(Object& target, Vec2 end) {
    Target = target;
    posWin = end;
}

void CameraFollow::AfterFrame() {
    if (!Target) return;
    const Vec2 position = Target->Position() + Vec2{offsetX, 0};
    Owner().SetLocalPosition(position);
    // Tested after the move, so the camera rests at this last position.
    if (Distance(position, posWin) <= distancePosWin) Target = nullptr;
}
