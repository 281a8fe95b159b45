/// A circle, or a convex polygon of 3 to 8 corners.
#pragma once

#include <vector>

#include "engine/base/Math.h"

struct Shape {
    static Shape Rectangle(Vec2 size, Vec2 centre = {});
    static Shape Circle(float radius, Vec2 centre = {}) { return {{centre}, radius}; }
    static Shape Polygon(std::vector<Vec2> corners);

    bool IsCircle() const { return points.size() == 1; }
    Box Bounds() const;

    std::vector<Vec2> points;
    float radius = 0;
};
