/// A convex polygon small enough for the stack, which can be cut by straight lines: how painting clips its shapes.
#pragma once

#include <array>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteData.h"

struct ConvexPolygon {
    /// A sprite's hull, cut by a clip: each of the box's four cuts adds at most one corner.
    static constexpr std::size_t MaxCorners = StoredPicture::MaxHullCorners + 4;

    std::array<Corner, MaxCorners> corners;
    std::size_t count = 0;

    ConvexPolygon() = default;
    explicit ConvexPolygon(std::span<const Corner> source) : count(std::min(source.size(), MaxCorners)) {
        std::copy_n(source.begin(), count, corners.begin());
    }

    std::span<Corner> Corners() { return {corners.data(), count}; }
    void Add(const Corner& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    /// Keeps the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward) {
        ConvexPolygon kept;
        for (std::size_t index = 0; index < count; ++index) {
            const Corner& a = corners[index];
            const Corner& b = corners[(index + 1) % count];
            const float depthA = Dot(a.position - point, inward);
            const float depthB = Dot(b.position - point, inward);
            if (depthA >= 0) kept.Add(a);
            if (depthA * depthB < 0) {
                const float share = depthA / (depthA - depthB);
                kept.Add({Lerp(a.position, b.position, share), Lerp(a.uv, b.uv, share), Lerp(a.color, b.color, share)});
            }
        }
        *this = kept;
    }

    /// Keeps what is inside the box.
    void CutTo(const Box& box) {
        Cut(box.min, {1, 0});
        Cut(box.min, {0, 1});
        Cut(box.max, {-1, 0});
        Cut(box.max, {0, -1});
    }
};
