/// Vectors, boxes and 2D transforms. Everywhere in the game y runs up and angles are degrees counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * Pi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / Pi; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

template <class T>
constexpr T Lerp(T from, T to, float share) {
    return from + (to - from) * share;
}

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Heading(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

/// The vector at length 1, or zero when it has no direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 0 ? v / length : Vec2{};
}

/// Equality of positions that have been through a few transforms.
inline bool Near(Vec2 a, Vec2 b) { return Distance(a, b) < 1e-4f; }

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step || distance == 0 ? to : Lerp(from, to, step / distance);
}

/// An axis-aligned rectangle.
struct Box {
    Vec2 min;
    Vec2 max;

    static Box Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Box& b) const {
        return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y;
    }
    Vec2 Clamp(Vec2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }
    Box Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Box Joined(const Box& b) const {
        return {{std::min(min.x, b.min.x), std::min(min.y, b.min.y)},
                {std::max(max.x, b.max.x), std::max(max.y, b.max.y)}};
    }
    Box Intersected(const Box& b) const {
        return {{std::max(min.x, b.min.x), std::max(min.y, b.min.y)},
                {std::min(max.x, b.max.x), std::min(max.y, b.max.y)}};
    }
    bool operator==(const Box&) const = default;
};

/// Maps one frame's points into another: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return origin + Vector(p); }

    /// The smallest box that holds the image of `box`.
    Box Bounds(const Box& box) const {
        const Vec2 size = box.Size();
        return Box::Around(Point(box.Centre()), {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                                                 std::abs(x.y) * size.x + std::abs(y.y) * size.y});
    }

    /// A frame that is scaled to nothing has no inverse; its answer maps every point to the origin.
    Affine Inverse() const {
        const float determinant = Cross(x, y);
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};
