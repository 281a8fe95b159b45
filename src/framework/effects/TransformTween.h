/// Ready-made tweens of an object, which is their target; times are seconds.
#pragma once

#include "engine/base/Math.h"

class Object;

namespace TransformTween {

/// A quick swell to `scaleTo`. With `autoRevese` it replaces the object's tweens, waits `delayTime` first, and settles
/// back to `scaleFrom`.
void DoScale(Object* object, float scaleFrom, float scaleTo, float timeAnimation, float delayTime = 0,
             bool autoRevese = true);
void DoMoveZ(Object& object, float depth, float timeAnimation);
/// To a local angle.
void DoRotateZ(Object& object, float degrees, float timeAnimation);
/// By an angle.
void DoRotate(Object& object, float degrees, float timeAnimation);
void DoShakeScreen(Object& object, float timeAnimation, float strength);
/// Up by `height` and down again.
void DoJump(Object& object, float height, float timeAnimation);

}  // namespace TransformTween
