/*
 * Turns sizes and corner lists into collider shapes and measures the box around them, holding a
 * circle as one centre point with a radius so that both kinds share the same data.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_settings.h>

#include "engine/base/Log.h"

Shape Shape::Rectangle(Vec2 size, Vec2 centre) {
    const Box box = Box::Around(centre, size);
    return {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
}

Shape Shape::Polygon(std::vector<Vec2> corners) {
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) {
        Fail("a collider has {} corners: give it 3 to {}, or use several colliders", corners.size(),
             b2_maxPolygonVertices);
    }
    return {std::move(corners)};
}

// Needs at least one point. A circle's box starts as its centre alone and gets its whole extent
// from the radius.
Box Shape::Bounds() const {
    Box bounds{points.front(), points.front()};
    for (const Vec2& point : points) bounds = bounds.Joined({point, point});
    return bounds.Grown(Vec2{radius});
}
