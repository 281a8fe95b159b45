/// A shape carried into some frame, in the form that Box2D tests and simulates. Private to the physics folder.
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>

#include "engine/physics/Shape.h"

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

class PlacedShape {
public:
    PlacedShape(const Shape& shape, const Affine& place);

    const b2Shape& Geometry() const { return isCircle_ ? static_cast<const b2Shape&>(circle_) : polygon_; }
    bool Contains(Vec2 point) const;
    bool Overlaps(const PlacedShape& other) const;
    /// The share of `motion` after which this shape first touches `other`, if it does.
    std::optional<float> Sweep(Vec2 motion, const PlacedShape& other) const;
    /// The share of the way from `from` to `to` at which the line enters the shape; 0 when it starts inside.
    std::optional<float> Ray(Vec2 from, Vec2 to) const;

private:
    b2CircleShape circle_;
    b2PolygonShape polygon_;
    bool isCircle_;
};
