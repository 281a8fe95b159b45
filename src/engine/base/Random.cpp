/*
 * Derives two generators from one seed and shapes their 64-bit output into ranges, fractions and
 * points. Every draw advances a single word of state, so adding or reordering draws changes all
 * later results of that generator.
 */
#include "engine/base/Random.h"

Random& Random::Rules() {
    static Random rules;
    return rules;
}

Random& Random::Cosmetic() {
    static Random cosmetic;
    return cosmetic;
}

void Random::Seed(std::uint64_t seed) {
    Random seeds(seed);
    Rules() = Random(seeds.Next());
    Cosmetic() = Random(seeds.Next());
}

int Random::Int(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits, because the distance between two ints may not fit in one.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float min, float max) {
    constexpr int MantissaBits = 24;
    // A float holds 24 bits exactly, so the share stays below 1.
    return Lerp(min, max, static_cast<float>(Next() >> (64 - MantissaBits)) / (1 << MantissaBits));
}

Vec2 Random::InCircle() {
    // The root spreads points evenly over the area: a quarter of the draws fall within half the
    // radius.
    const float radius = std::sqrt(Float(0, 1));
    return Direction(Float(0, 360)) * radius;
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}
