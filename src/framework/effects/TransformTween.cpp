/*
 * Starts common object tweens and returns without waiting for them. Most effects are a single
 * tween; the reversing scale chains a second one, and the jump replays its rise backwards.
 * Relative moves take their base value at the call.
 */
#include "framework/effects/TransformTween.h"

#include "engine/tween/Tweens.h"
#include "framework/helpers/TransformExtend.h"

namespace {

constexpr float SwellShare = 0.35f;

}  // namespace

void TransformTween::DoScale(Object* object, float scaleFrom, float scaleTo, float timeAnimation, float delayTime,
                             bool autoRevese) {
    if (!object) return Log::Error("[TransformExtend] DoScale: object NULL");
    if (autoRevese) Tweens::Kill(*object);
    Tween& swell = Tweens::Scale(*object, Vec2{scaleTo}, timeAnimation * SwellShare).SetEase(Ease::InCubic);
    // Without the reversal, `scaleFrom` and `delayTime` go unused, and the swell still takes only
    // 35% of the time: 0.35 s of 1 s.
    if (!autoRevese) return;
    swell.SetDelay(delayTime).OnComplete(
        [=] { Tweens::Scale(*object, Vec2{scaleFrom}, timeAnimation * (1 - SwellShare)).SetEase(Ease::OutCubic); });
}

void TransformTween::DoMoveZ(Object& object, float depth, float timeAnimation) {
    Tweens::Field(object, object.depth, depth, timeAnimation);
}

void TransformTween::DoRotateZ(Object& object, float degrees, float timeAnimation) {
    Tweens::Rotate(object, degrees, timeAnimation);
}

void TransformTween::DoRotate(Object& object, float degrees, float timeAnimation) {
    // A turn begun during another adds to the angle reached so far, not to the earlier goal.
    DoRotateZ(object, object.LocalRotation() + degrees, timeAnimation);
}

void TransformTween::DoShakeScreen(Object& object, float timeAnimation, float strength) {
    Tweens::Shake(object, timeAnimation, strength);
}

void TransformTween::DoJump(Object& object, float height, float timeAnimation) {
    // A jump begun in mid-air takes that height as its ground and lands there.
    const float ground = object.LocalPosition().y;
    const auto setY = [&object](float y) { TransformExtend::SetLocalY(object, y); };
    Tweens::Value(object, ground, ground + height, timeAnimation / 2, setY).SetLoops(2, Tween::Loop::Yoyo);
}
