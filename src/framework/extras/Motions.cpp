/*
 * Moves, turns and scrolls objects frame by frame. `BackgroundLoop` and `CameraShaker` save a
 * state on creation and put it back at the end, while `Wobble` compares each frame with the one
 * before. The curve functions keep no state.
 */
#include "framework/extras/Motions.h"

#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

void BackgroundLoop::Created() {
    renderer_ = Owner().Get<SpriteRenderer>();
    savedOffset_ = renderer_->textureOffset;
}

void BackgroundLoop::Update() {
    if (scrollXSpeed <= 0 && scrollYSpeed <= 0) return;
    // Taken from the total time, not summed per frame: a speed of 0.1 gives an offset of 2.5 at 25
    // seconds.
    renderer_->textureOffset = Vec2{scrollXSpeed, scrollYSpeed} * static_cast<float>(Time::Now());
}

void BackgroundLoop::Disabled() {
    if (renderer_) renderer_->textureOffset = savedOffset_;
}

void AutoRound::Update() {
    if (isRound)
        Owner().SetLocalRotation(std::fmod(Owner().LocalRotation() + velocity.z * speed * Time::Delta(), 360.f));
}

void CameraShaker::Created() {
    instance = this;
    originalPosition_ = Owner().LocalPosition();
}

void CameraShaker::Shake(float time, float strength) {
    shakeStrength = strength;
    Shake(time);
}

void CameraShaker::Update() {
    if (remainingShakeTime <= 0) return;
    remainingShakeTime -= Time::Delta();
    // Jolts start from the saved position, so they do not add up, and the zero jolt of the last
    // step puts the object back.
    const Vec2 jolt = remainingShakeTime > 0 ? Random::Cosmetic().InCircle() * shakeStrength : Vec2{};
    Owner().SetLocalPosition(originalPosition_ + jolt);
}

void ShapeTransform::SetChildPos(const std::vector<Object*>& transforms) const {
    for (std::size_t index = 0; index < std::min(posList.size(), transforms.size()); ++index) {
        if (transforms[index]) transforms[index]->SetLocalPosition(posList[index]->LocalPosition());
    }
}

void Wobble::Remember() {
    lastPlace_ = {Owner().Position().x, Owner().depth};
    lastRotation_ = Owner().Rotation();
}

void Wobble::Update() {
    constexpr float TurnWeight = 0.2f;
    const float delta = Time::Delta();
    // `delta` is a divisor below. Movement during a stopped frame is not lost: `Remember` is not
    // reached, so the next step measures it.
    if (delta <= 0) return;

    time_ += delta;
    // Clamped so that a long frame ends the slosh instead of reversing it.
    amount_ = Lerp(amount_, {}, Clamp01(delta * Recovery));
    const Vec2 tilt = amount_ * std::sin(2 * Pi * WobbleSpeed * time_);
    Material& material = Owner().Get<SpriteRenderer>().material;
    material.SetFloat("_WobbleX", tilt.x);
    material.SetFloat("_WobbleZ", tilt.y);

    Vec2 push = (Vec2{Owner().Position().x, Owner().depth} - lastPlace_) / delta;
    push.x += (Owner().Rotation() - lastRotation_) * TurnWeight;
    amount_ += Box::Around({}, Vec2{2 * MaxWobble}).Clamp(push * MaxWobble);
    Remember();
}

double MovementExtend::Binomial(int n, int k) {
    double ways = k < 0 || k > n ? 0 : 1;
    // `ways` is whole after each step: for n = 5 and k = 2 it goes 1, 4, 10.
    for (int step = 1; step <= k; ++step) ways = ways * (n - k + step) / step;
    return ways;
}

Vec2 MovementExtend::Bezier(const std::vector<Vec2>& points, float t) {
    const int degree = static_cast<int>(points.size()) - 1;
    Vec2 sum;
    for (int index = 0; const Vec2& point : points) {
        // The weights add up to 1: three points at t = 0.5 get 0.25, 0.5 and 0.25.
        sum +=
            point * static_cast<float>(Binomial(degree, index) * std::pow(t, index) * std::pow(1 - t, degree - index));
        ++index;
    }
    return sum;
}
