/*
 * Bends a linear share of time into an eased one, using a few ease-in curves from 0 to 1 and
 * deriving their out and in-out forms by mirroring.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace {

float Quad(float t) { return t * t; }

float Cubic(float t) { return t * t * t; }

float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// A fall and three rebounds, each half as long as the one before.
float Bounce(float t) {
    // Stretches t so that neighbouring parabolas meet at 1: x = 2 gives 0.25 + 0.75.
    const float x = t * 2.75f;
    if (x < 1) return Quad(x);
    if (x < 2) return Quad(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
    return Quad(x - 2.625f) + 0.984375f;
}

// Runs the curve backwards and upside down: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }

float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float share) {
    // Returning the ends exactly keeps rounding in a curve from leaving a tween just short of 1.
    if (share <= 0 || share >= 1) return Clamp01(share);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return Quad(share);
        case Ease::OutQuad: return Out(Quad, share);
        case Ease::InOutQuad: return InOut(Quad, share);
        case Ease::InCubic: return Cubic(share);
        case Ease::OutCubic: return Out(Cubic, share);
        case Ease::InOutCubic: return InOut(Cubic, share);
        case Ease::InOutSine: return (1 - std::cos(share * Pi)) / 2;
        case Ease::InBack: return Back(share);
        case Ease::OutBack: return Out(Back, share);
        case Ease::OutBounce: return Bounce(share);
    }
    return share;
}
