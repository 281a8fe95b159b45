/*
 * Turns outlines and lines into one list of coloured triangles, `corners_`, which is later handed
 * to the painter as it stands. A polygon gets its soft fringe first and is then cut up corner by
 * corner; a stroke becomes a band for each segment, with arcs at sharp bends and open ends. All of
 * them end in `AddTriangle`, which also grows `bounds_`. Triangles are appended in the order of
 * the calls, which is what puts a later shape over an earlier one.
 */
#include "engine/render/ShapeRenderer.h"

namespace {

/// The most that one facet of a round join or end turns through.
constexpr float ArcStepDegrees = 15;
/// A stroke that bends less than this is mitred, which looks the same as round and does not overlap itself.
constexpr float MitreLimitDegrees = 30;

// With y up, the unit normal on the right of the way: (0, 0) to (1, 0) gives (0, -1). On a
// counter-clockwise outline it points outwards.
Vec2 RightOf(Vec2 from, Vec2 to) { return Normalized({to.y - from.y, from.x - to.x}); }

/// The offset of a corner that moves both its edges by one along their normals; limited at sharp corners.
Vec2 Mitre(Vec2 normalA, Vec2 normalB) { return (normalA + normalB) / std::max(1 + Dot(normalA, normalB), 0.25f); }

// Signed: positive when `b` lies counter-clockwise from `a`, which for the normals of two segments
// means a left turn.
float TurnBetween(Vec2 a, Vec2 b) { return Heading({Dot(a, b), Cross(a, b)}); }

// An edge between two near points has no dependable normal, so this must run before any normal is
// taken. In a closed outline the last point is also a neighbour of the first.
void DropRepeats(std::vector<Vec2>& points, bool isClosed) {
    points.erase(std::unique(points.begin(), points.end(), Near), points.end());
    if (isClosed && points.size() > 1 && Near(points.front(), points.back())) points.pop_back();
}

bool IsClockwise(const std::vector<Vec2>& outline) {
    // Twice the signed area: the unit square run counter-clockwise sums to 2.
    float area = 0;
    for (std::size_t at = 0; at < outline.size(); ++at) area += Cross(outline[at], outline[(at + 1) % outline.size()]);
    return area < 0;
}

/// Whether the corner `b` of a counter-clockwise outline can be cut off.
bool IsEar(Vec2 a, Vec2 b, Vec2 c, const std::vector<Vec2>& outline) {
    // A corner on a straight line passes, and gives a flat triangle. A point on the triangle's
    // edge blocks the cut, but one that equals a corner does not.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

}  // namespace

struct ShapeRenderer::Pen {
    float radius;
    float feather;
    Color color;
};

void ShapeRenderer::AddPolygon(std::vector<Vec2> outline, Color fill, float feather) {
    DropRepeats(outline, true);
    if (outline.size() < 3) return;
    if (IsClockwise(outline)) std::ranges::reverse(outline);
    const auto point = [&outline](std::size_t at) { return outline[at % outline.size()]; };
    const auto outside = [&](std::size_t at) {
        return point(at) + Mitre(RightOf(point(at - 1), point(at)), RightOf(point(at), point(at + 1))) * feather;
    };
    // Starts at 1 because `outside` reads `at - 1`, which would wrap round for an unsigned 0. The
    // fringe needs the whole outline, so it comes before the loop that erases it.
    for (std::size_t at = 1; at <= outline.size(); ++at) {
        AddFringe(point(at), point(at + 1), outside(at), outside(at + 1), fill);
    }

    // An outline that crosses itself runs out of ears; then any corner goes, so that the loop ends.
    for (std::size_t at = 0, misses = 0; outline.size() >= 3; at = (at + 1) % outline.size()) {
        if (!IsEar(point(at), point(at + 1), point(at + 2), outline) && ++misses <= outline.size()) continue;
        AddTriangle({point(at), {}, fill}, {point(at + 1), {}, fill}, {point(at + 2), {}, fill});
        // The middle corner goes, so n corners give n - 2 triangles: five give three.
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>((at + 1) % outline.size()));
        misses = 0;
    }
}

void ShapeRenderer::AddStroke(std::vector<Vec2> points, float width, Color stroke, bool isClosed, float feather) {
    DropRepeats(points, isClosed);
    if (points.empty()) return;
    const Pen pen{width / 2, feather, stroke};
    const std::size_t count = points.size();
    if (count == 1) return AddArc(pen, points[0], {1, 0}, 360);

    const std::size_t segments = isClosed ? count : count - 1;
    const auto normal = [&](std::size_t segment) {
        return RightOf(points[segment % count], points[(segment + 1) % count]);
    };
    // At a slight bend both bands take the same mitred side and so share their corners. At a
    // sharper one each keeps its square end, and an arc fills the wedge between them.
    const auto side = [](Vec2 own, Vec2 neighbour) {
        return std::abs(TurnBetween(own, neighbour)) < MitreLimitDegrees ? Mitre(own, neighbour) : own;
    };
    for (std::size_t at = 0; at < segments; ++at) {
        const Vec2 right = normal(at);
        // At an open end the segment is its own neighbour: the turn is 0, and the mitre of a
        // normal with itself is that normal, 2n / 2.
        const Vec2 next = isClosed || at + 1 < segments ? normal(at + 1) : right;
        const Vec2 previous = isClosed || at > 0 ? normal(at + count - 1) : right;
        const Vec2 end = points[(at + 1) % count];
        AddBand(pen, points[at], side(right, previous), end, side(right, next));
        const float turn = TurnBetween(right, next);
        // The wedge opens on the outer side of the bend, which is the right of a left turn and the
        // left of a right turn.
        if (std::abs(turn) >= MitreLimitDegrees) AddArc(pen, end, turn > 0 ? right : -right, turn);
    }
    if (!isClosed) {
        // Both half discs start on the right of the line; the first turns clockwise to pass behind
        // the start, the last counter-clockwise to pass beyond the end.
        AddArc(pen, points.front(), normal(0), -180);
        AddArc(pen, points.back(), normal(segments - 1), 180);
    }
}

void ShapeRenderer::AddBand(const Pen& pen, Vec2 from, Vec2 fromSide, Vec2 to, Vec2 toSide) {
    const auto corner = [&pen](Vec2 centre, Vec2 side) { return Corner{centre + side * pen.radius, {}, pen.color}; };
    AddTriangle(corner(from, fromSide), corner(to, toSide), corner(to, -toSide));
    AddTriangle(corner(from, fromSide), corner(to, -toSide), corner(from, -fromSide));
    // Only the two long sides fade. The short ends meet another band or an arc, where a fringe
    // would show as a seam.
    for (const float sign : {1.f, -1.f}) {
        const float inner = sign * pen.radius;
        const float outer = sign * (pen.radius + pen.feather);
        AddFringe(from + fromSide * inner, to + toSide * inner, from + fromSide * outer, to + toSide * outer,
                  pen.color);
    }
}

void ShapeRenderer::AddArc(const Pen& pen, Vec2 centre, Vec2 from, float degrees) {
    // `degrees` must not be 0, or the division below has no steps to divide by. A turn of 40 takes
    // 3 steps of about 13.3.
    const int steps = static_cast<int>(std::ceil(std::abs(degrees) / ArcStepDegrees));
    const Affine turn = Affine::From({}, degrees / static_cast<float>(steps));
    const float outer = pen.radius + pen.feather;
    for (int step = 0; step < steps; ++step) {
        const Vec2 to = turn.Vector(from);
        const Vec2 a = centre + from * pen.radius;
        const Vec2 b = centre + to * pen.radius;
        AddTriangle({centre, {}, pen.color}, {a, {}, pen.color}, {b, {}, pen.color});
        AddFringe(a, b, centre + from * outer, centre + to * outer, pen.color);
        from = to;
    }
}

void ShapeRenderer::AddFringe(Vec2 a, Vec2 b, Vec2 outerA, Vec2 outerB, Color edge) {
    // With no feather the outer edge lies on the inner one, and there is nothing to fade.
    if (a == outerA && b == outerB) return;
    const Color clear = edge.WithAlpha(0);
    AddTriangle({a, {}, edge}, {b, {}, edge}, {outerB, {}, clear});
    AddTriangle({a, {}, edge}, {outerB, {}, clear}, {outerA, {}, clear});
}

void ShapeRenderer::AddTriangle(const Corner& a, const Corner& b, const Corner& c) {
    for (const Corner& corner : {a, b, c}) {
        const Box point{corner.position, corner.position};
        // The first corner starts the box afresh, also after `Clear`, so that neither the origin
        // nor an earlier shape is joined in.
        bounds_ = corners_.empty() ? point : bounds_.Joined(point);
        corners_.push_back(corner);
    }
}
