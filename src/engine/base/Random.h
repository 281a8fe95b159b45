/// All chance in the game. The rules and the cosmetics draw from separate generators, so that a new sparkle never
/// changes a harvest. The same seed gives the same numbers on every platform.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    static Random& Rules();
    static Random& Cosmetic();
    static void Seed(std::uint64_t seed);

    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Int(int min, int max);
    float Float(float min, float max);
    Vec2 InCircle();

    /// One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list.at(static_cast<std::size_t>(Int(0, static_cast<int>(list.size()))));
    }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};
