/*
 * Turns a shape and its object's place into a Box2D circle or polygon in world coordinates, and
 * answers point, overlap, sweep and ray tests on it. As the place is already worked into the
 * corners, the tests run with `Identity`. The result is a snapshot: it does not follow the object
 * when that moves.
 */
#include "engine/physics/PlacedShape.h"

#include <box2d/b2_distance.h>

#include <array>

namespace {

const b2Transform Identity(b2Vec2(0, 0), b2Rot(0));

/// Box2D aborts on a polygon thinner than this, as one is while its object scales up from nothing.
constexpr float Thinnest = 0.01f;

}  // namespace

PlacedShape::PlacedShape(const Shape& shape, const Affine& place) {
    const Vec2 scale{Length(place.x), Length(place.y)};
    const Vec2 size = shape.Bounds().Size() * scale;
    isCircle_ = shape.IsCircle() || std::min(size.x, size.y) < Thinnest;
    if (isCircle_) {
        circle_.m_p = ToBox2d(place.Point(shape.Bounds().Centre()));
        // Box2D circles cannot be stretched, so the larger scale counts: radius 0.5 under a scale
        // of 2 by 1 becomes 1.
        circle_.m_radius = std::max(shape.radius * std::max(scale.x, scale.y), Thinnest);
        return;
    }
    // The shape may have at most `b2_maxPolygonVertices` points, as there is no room here for
    // more.
    std::array<b2Vec2, b2_maxPolygonVertices> corners{};
    std::ranges::transform(shape.points, corners.begin(), [&place](Vec2 point) { return ToBox2d(place.Point(point)); });
    polygon_.Set(corners.data(), static_cast<int>(shape.points.size()));
}

bool PlacedShape::Contains(Vec2 point) const { return Geometry().TestPoint(Identity, ToBox2d(point)); }

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    return b2TestOverlap(&Geometry(), 0, &other.Geometry(), 0, Identity, Identity);
}

std::optional<float> PlacedShape::Sweep(Vec2 motion, const PlacedShape& other) const {
    if (Overlaps(other)) return 0.f;
    b2ShapeCastInput input{.transformA = Identity, .transformB = Identity, .translationB = ToBox2d(motion)};
    // The other shape stands still as A while this one moves as B, so `lambda` is the share of
    // `motion` covered at the touch.
    input.proxyA.Set(&other.Geometry(), 0);
    input.proxyB.Set(&Geometry(), 0);
    b2ShapeCastOutput output;
    return b2ShapeCast(&output, &input) ? std::optional(output.lambda) : std::nullopt;
}

std::optional<float> PlacedShape::Ray(Vec2 from, Vec2 to) const {
    // Box2D reports no hit for a ray that starts inside a shape, so that case is answered first.
    if (Contains(from)) return 0.f;
    b2RayCastOutput output{};
    const bool isHit = Geometry().RayCast(&output, {ToBox2d(from), ToBox2d(to), 1}, Identity, 0);
    return isHit ? std::optional(output.fraction) : std::nullopt;
}
