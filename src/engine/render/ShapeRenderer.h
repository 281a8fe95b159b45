/// Shows polygons and lines of flat colour with soft edges. Each is cut into triangles once, when it is added; a later
/// one covers an earlier one. Points are in the object's own frame.
#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

class ShapeRenderer : public Renderer {
public:
    /// The width over which an edge fades out, in world units: a pixel or two at the usual zoom.
    static constexpr float CrispFeather = 0.02f;

    /// Multiplies the colour of every shape.
    Color color;

    /// The outline may be concave and run either way round, but must not cross itself.
    void AddPolygon(std::vector<Vec2> outline, Color fill, float feather = CrispFeather);
    /// A line with round joins and ends. A translucent one is darker where it overlaps itself, as inside a sharp bend.
    void AddStroke(std::vector<Vec2> points, float width, Color stroke, bool isClosed = false,
                   float feather = CrispFeather);
    void Clear() { corners_.clear(); }

    void Draw(Painter& painter) override { painter.FillTriangles(corners_, Owner().ToWorld(), color); }

private:
    Box MeasureBounds() const override { return Owner().ToWorld().Bounds(bounds_); }
    struct Pen;

    void AddTriangle(const Corner& a, const Corner& b, const Corner& c);
    /// Fades from the edge `a`-`b` to nothing at `outerA`-`outerB`.
    void AddFringe(Vec2 a, Vec2 b, Vec2 outerA, Vec2 outerB, Color edge);
    /// A straight piece of a stroke. The sides point across it, and reach its edge at the pen's radius.
    void AddBand(const Pen& pen, Vec2 from, Vec2 fromSide, Vec2 to, Vec2 toSide);
    /// A slice of a disc, from the unit vector `from` through `degrees`.
    void AddArc(const Pen& pen, Vec2 centre, Vec2 from, float degrees);

    std::vector<Corner> corners_;
    Box bounds_;
};
