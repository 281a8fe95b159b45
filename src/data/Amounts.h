/// The arithmetic of prices and rewards. Whatever the save holds, a result stops at the limits of `int`.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The most coins or experience that the save holds.
constexpr int MaxAmount = 2'147'000'000;

constexpr int Limited(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Rounds toward zero.
constexpr int Truncated(float value) {
    constexpr float Beyond = 4e9f;
    return Limited(static_cast<std::int64_t>(std::clamp(value, -Beyond, Beyond)));
}

/// `base` plus the whole part of `rate` x `amount`. The product is a float on purpose: the balance was tuned with it.
constexpr int Grown(int base, float rate, std::int64_t amount) {
    return Limited(std::int64_t{base} + Truncated(rate * static_cast<float>(amount)));
}

/// A reward kept in the save until it is paid. A damaged save's negative one pays nothing rather than taking.
constexpr int Payable(int stored) { return std::max(stored, 0); }

/// `sum` + `count` x `each`.
constexpr int PlusProduct(int sum, int count, int each) { return Limited(sum + std::int64_t{count} * each); }
