/// Small components that move, turn or scroll their object by themselves.
#pragma once

#include "engine/scene/Object.h"

class SpriteRenderer;

/// Scrolls the picture of the sprite renderer on its object, in repeats a second.
class BackgroundLoop : public Component {
public:
    float scrollXSpeed = 0;
    float scrollYSpeed = 0.1f;

private:
    void Created() override;
    void Update() override;
    void Disabled() override;

    Handle<SpriteRenderer> renderer_;
    Vec2 savedOffset_;
};

/// Spins its object. Only the z part of `velocity` turns a flat object.
class AutoRound : public Component {
public:
    bool isRound = false;
    /// Degrees a second.
    float speed = 0;
    Vec3 velocity{0, 0, -1};

private:
    void Update() override;
};

class CameraShaker : public Component {
public:
    static inline Handle<CameraShaker> instance;

    float remainingShakeTime = 0;
    float shakeStrength = 0.25f;

    void Shake(float time) { remainingShakeTime = time; }
    void Shake(float time, float strength);

private:
    void Created() override;
    void Update() override;

    Vec2 originalPosition_;
};

/// A formation: puts objects on its anchors.
class ShapeTransform : public Component {
public:
    std::vector<int> steps;
    std::vector<Handle<Object>> posList;

    int totalPos() const { return static_cast<int>(posList.size()); }
    void SetChildPos(const std::vector<Object*>& transforms) const;
};

/// Sloshes like a liquid when its object moves, and writes the tilt into the sprite renderer's material.
class Wobble : public Component {
public:
    float MaxWobble = 0.03f;
    /// Swings a second.
    float WobbleSpeed = 1;
    float Recovery = 1;

private:
    void Enabled() override { Remember(); }
    void Update() override;
    void Remember();

    float time_ = 0.5f;
    Vec2 amount_;  // Along x and along the depth.
    Vec2 lastPlace_;
    float lastRotation_ = 0;
};

/// The upward throw that peaks at a given height and time.
template <class T>
struct Jump {
    T gravity{};
    T initialVelocity{};
};
using JumpData = Jump<float>;
using JumpData3D = Jump<Vec3>;

namespace JumpDataExtend {

/// Relative to the start.
template <class T>
T GetPositionAtTime(const Jump<T>& jump, float time) {
    return jump.initialVelocity * time + jump.gravity * (time * time / 2);
}

}  // namespace JumpDataExtend

namespace MovementExtend {

constexpr JumpData GetJumpData(float height, float timeToPeak) {
    return {-2 * height / (timeToPeak * timeToPeak), 2 * height / timeToPeak};
}
double Binomial(int n, int k);
/// Of any degree, from the first point at 0 to the last at 1.
Vec2 Bezier(const std::vector<Vec2>& points, float t);
/// The derivative of the curve through three control points.
inline Vec2 QuadraticVelocity(Vec2 start, Vec2 control, Vec2 end, float t) {
    return 2.f * Lerp(control - start, end - control, t);
}

}  // namespace MovementExtend
