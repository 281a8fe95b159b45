/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>

// Offers arithmetic that works channel by channel, alpha included, and does not clamp, so a result
// can leave the range of 0 to 1. Scaling a colour therefore fades it as well as darkening it;
// `WithAlpha` can put the alpha back.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// `Color::Hex(0x5a3418)`.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // For green in 0x5a3418, shifting by 8 leaves 0x5a34 and the mask 0x34, which is 52, or
        // about 0.204.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};
