/// The frame clock. Game time runs at the time scale; real time ignores it.
#pragma once

#include <cstdint>

#include "engine/base/Service.h"

class Time : public Service<Time> {
public:
    /// Seconds of game time between physics steps.
    static constexpr float PhysicsDelta = 0.02f;

    static double Now() { return Get().now_; }
    static double RealNow() { return Get().realNow_; }
    static float Delta() { return Get().delta_; }
    static float RealDelta() { return Get().realDelta_; }
    static std::uint64_t Frame() { return Get().frame_; }

    static float Scale() { return Get().scale_; }
    /// Holds from the next frame on.
    static void SetScale(float scale) { Get().scale_ = scale < 0 ? 0 : scale; }

    void Advance(double realSeconds) {
        ++frame_;
        realNow_ += realSeconds;
        now_ += realSeconds * scale_;
        realDelta_ = static_cast<float>(realSeconds);
        delta_ = realDelta_ * scale_;
    }

private:
    double now_ = 0;
    double realNow_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    float scale_ = 1;
    std::uint64_t frame_ = 0;
};
