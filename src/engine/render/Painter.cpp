/*
 * Turns sprites, boxes and triangles given in the world into convex polygons in the draw list's
 * coordinates, clips them and adds them to the list. Sprite calls first get a `Brush`, which
 * settles the image, the transform and the colour. They then work out in art or box units which
 * part shows, and only at the end map corners to the list. Flat shapes and raw quads skip the
 * brush. Both ways meet in `Emit`, which applies `shade` if it is set, and then in `EmitClipped`,
 * which cuts against the top of the clip stack. That stack keeps its first entry, the whole
 * picture, at the bottom.
 */
#include "engine/render/Painter.h"

#include "engine/render/SpriteData.h"
#include "engine/render/SpritePages.h"

namespace {

/// Up to this many screen pixels to the art unit the half-size picture is used: a slight enlargement does not show.
constexpr float HalfPictureLimit = FullDensity / 2 * 1.25f;

/// A convex polygon small enough for the stack: each of a clip's four cuts adds at most one corner.
struct Polygon {
    std::array<Corner, StoredPicture::MaxHullCorners + 4> corners;
    std::size_t count = 0;

    Polygon() = default;
    // The source must fit in `corners`: unlike `Add`, this copy does not check for room.
    explicit Polygon(std::span<const Corner> source) : count(source.size()) {
        std::ranges::copy(source, corners.begin());
    }

    std::span<Corner> Corners() { return {corners.data(), count}; }
    void Add(const Corner& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    /// Keeps the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward) {
        // Edges are read from the old corners while the new ones are collected, so the result
        // cannot overwrite its own input. Corners on the line are kept, and an edge gets a new
        // corner only when its ends lie strictly on opposite sides, so touching the line adds no
        // duplicate. With depths 3 and -1 the share is 3 / 4, and position, uv and colour are all
        // taken three quarters of the way along. If everything lies outside, the count ends at 0.
        Polygon kept;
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
};

/// Where `point` of the box `from` lands when that box is laid over `to`.
Vec2 Remap(Vec2 point, const Box& from, const Box& to) { return to.min + (point - from.min) / from.Size() * to.Size(); }

// Corners run top left, top right, bottom right, bottom left. Boxes have y upwards while texture
// coordinates run downwards, so `uv.min` goes with the corner at `min.x`, `max.y`.
std::array<Corner, 4> QuadOf(const Box& box, const Box& uv, const Affine& transform, Color color) {
    return {{{transform.Point({box.min.x, box.max.y}), uv.min, color},
             {transform.Point(box.max), {uv.max.x, uv.min.y}, color},
             {transform.Point({box.max.x, box.min.y}), uv.max, color},
             {transform.Point(box.min), {uv.min.x, uv.max.y}, color}}};
}

/// The texture coordinates of a point of the image's box.
Vec2 UvAt(const SpriteImage& image, Vec2 point) {
    // This box is upside down on purpose: its `min.y` is the larger value, so its height is
    // negative and `Remap` flips the axis. With an image box from y 0 to 10 and uv from 0.2 to
    // 0.6, y 10 gives 0.6 + 1 * (0.2 - 0.6) = 0.2. The clamp stops rounding from reaching past the
    // image's own part of the texture.
    const Box upright{{image.uv.min.x, image.uv.max.y}, {image.uv.max.x, image.uv.min.y}};
    return image.uv.Clamp(Remap(point, image.box, upright));
}

Box UvOf(const SpriteImage& image, const Box& part) {
    return {UvAt(image, {part.min.x, part.max.y}), UvAt(image, {part.max.x, part.min.y})};
}

bool CanPaint(const Sprite& sprite, const Box& box, Color color) { return sprite && !box.IsEmpty() && color.a > 0; }

}  // namespace

struct Painter::Brush {
    SpriteImage image;
    Affine toList;
    Color color;
};

// The first factor of `worldToList_` turns y round, from up to down: in a list 600 high, screen y
// 0 becomes 600. `view_` is computed from `screenToWorld_`, so that member has to stay declared
// before it.
Painter::Painter(DrawList& list, SpritePages& pages, const Affine& worldToScreen)
    : list_(list),
      pages_(pages),
      worldToScreen_(worldToScreen),
      screenToWorld_(worldToScreen.Inverse()),
      worldToList_(Affine::From({0, list.Size().y}, 0, {1, -1}) * worldToScreen),
      view_(screenToWorld_.Bounds({{}, list.Size()})),
      clips_{{{}, list.Size()}} {}

// `stretch` tells how many units of the target box one art unit covers; it only helps to choose
// the picture and does not enter `toList`. The axis with the larger magnification decides, so a
// sprite enlarged in one direction still gets enough detail. A sprite with its own texture uses
// all of it, laid over the frame and without a hull.
Painter::Brush Painter::BrushFor(const Sprite& sprite, const Affine& toWorld, Vec2 stretch, Color color) const {
    const SpriteData& data = sprite.Data();
    const Affine toList = worldToList_ * toWorld;
    if (data.texture) return {{data.texture.get(), data.frame, {{0, 0}, {1, 1}}}, toList, color};
    const float pixelsPerUnit = std::max(Length(toList.x) * stretch.x, Length(toList.y) * stretch.y);
    return {pages_.Place(pixelsPerUnit <= HalfPictureLimit ? data.half : data.full), toList, color};
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& toWorld, Color color) {
    if (!CanPaint(sprite, sprite.Frame(), color)) return;
    const Brush brush = BrushFor(sprite, toWorld, {1, 1}, color);
    const SpriteImage& image = brush.image;
    if (image.hull.empty()) return Emit(image.texture, QuadOf(image.box, image.uv, brush.toList, color));
    Polygon hull;
    for (const Vec2& point : image.hull) hull.Add({brush.toList.Point(point), UvAt(image, point), color});
    Emit(image.texture, hull.Corners());
}

void Painter::DrawStretched(const Sprite& sprite, const Box& box, const Affine& toWorld, Color color) {
    if (!CanPaint(sprite, box, color)) return;
    // The box is both target and window, so nothing is cut off beyond the target itself.
    DrawPiece(BrushFor(sprite, toWorld, box.Size() / sprite.Size(), color), sprite.Frame(), box, box);
}

void Painter::DrawSliced(const Sprite& sprite, const Box& box, const Affine& toWorld, Color color, float borderScale) {
    if (CanPaint(sprite, box, color)) DrawSlices(sprite, box, toWorld, color, borderScale, box);
}

void Painter::DrawTiled(const Sprite& sprite, const Box& box, const Affine& toWorld, Color color, Vec2 offset) {
    if (!CanPaint(sprite, box, color)) return;
    // The view is brought into the box's own units, so that the loops below visit only tiles that
    // can be seen, however large the box is.
    const Box shown = box.Intersected(toWorld.Inverse().Bounds(view_));
    if (shown.IsEmpty()) return;
    const Brush brush = BrushFor(sprite, toWorld, {1, 1}, color);
    const Vec2 step = sprite.Size();
    // Only the fraction of the offset matters: 1.25 and 0.25 look the same, and -0.25 acts as
    // 0.75. The origin therefore never lies beyond `box.min`, and the tile indices below start at
    // 0 or more. With `box.min` at 0, a step of 10 and an offset of 0.25 it is -2.5; a box shown
    // from 0 to 20 then takes tiles 0 to 2, and `DrawPiece` trims the outer ones to the box.
    const Vec2 origin = box.min - Vec2{offset.x - std::floor(offset.x), offset.y - std::floor(offset.y)} * step;
    const Vec2i first = (shown.min - origin) / step;
    const Vec2i last = (shown.max - origin) / step;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            DrawPiece(brush, sprite.Frame(), {origin + Vec2(x, y) * step, origin + Vec2(x + 1, y + 1) * step}, box);
        }
    }
}

void Painter::DrawFilled(const Sprite& sprite, const Box& box, const Affine& toWorld, Color color, const Fill& fill) {
    // Written as a negation so that an amount that is not a number paints nothing either.
    if (!CanPaint(sprite, box, color) || !(fill.amount > 0)) return;
    if (fill.method == Fill::Method::Radial) {
        DrawSector(BrushFor(sprite, toWorld, box.Size() / sprite.Size(), color), sprite.Frame(), box, fill);
        return;
    }
    const int axis = fill.method == Fill::Method::Horizontal ? 0 : 1;
    // Only the window shrinks, while the slices are still laid out for the full box, so the
    // picture is uncovered rather than squeezed. For a width of 200 and an amount of 0.25, 150 is
    // hidden: at the right end, or at the left when reversed.
    const float hidden = box.Size()[axis] * (1 - Clamp01(fill.amount));
    Box window = box;
    if (fill.isReversed) {
        window.min[axis] += hidden;
    } else {
        window.max[axis] -= hidden;
    }
    DrawSlices(sprite, box, toWorld, color, 1, window);
}

// The image's box may differ from the frame, so it is carried from source to target, trimmed
// there, and carried back to find the texture coordinates. With source 0 to 10, target 0 to 40 and
// an image from 2 to 12, it lands on 8 to 48, is trimmed to 8 to 40 and samples 2 to 10. The early
// return also keeps `Remap` from dividing by an empty size.
void Painter::DrawPiece(const Brush& brush, const Box& source, const Box& target, const Box& window) {
    if (source.IsEmpty() || target.IsEmpty()) return;
    const Box& inked = brush.image.box;
    const Box shown =
        Box{Remap(inked.min, source, target), Remap(inked.max, source, target)}.Intersected(target).Intersected(window);
    if (shown.IsEmpty()) return;
    const Box uv = UvOf(brush.image, {Remap(shown.min, target, source), Remap(shown.max, target, source)});
    Emit(brush.image.texture, QuadOf(shown, uv, brush.toList, brush.color));
}

void Painter::DrawSlices(const Sprite& sprite, const Box& box, const Affine& toWorld, Color color, float borderScale,
                         const Box& window) {
    const SpriteData& data = sprite.Data();
    const Vec2 borders = data.lowBorder + data.highBorder;
    // Both axes shrink alike, so that round corners stay round.
    for (const int axis : {0, 1}) {
        // Borders of 30 and 30 in a box 40 wide bring the scale down to 40 / 60.
        if (borders[axis] > 0) borderScale = std::min(borderScale, box.Size()[axis] / borders[axis]);
    }
    // With borders, their scale chooses the picture's detail, however far the middle is stretched.
    const Vec2 stretch = borders == Vec2{} ? box.Size() / sprite.Size() : Vec2{borderScale};
    const Brush brush = BrushFor(sprite, toWorld, stretch, color);

    // Borders that meet leave no middle, so a sliver between them is stretched.
    const Vec2 sliver{0.01f};
    const Box& frame = data.frame;
    // Four cut positions for each axis, in the frame and in the box, bound the nine pieces.
    // Neighbours share the same values, so no gap opens between them.
    const std::array from{frame.min, frame.min + data.lowBorder, frame.max - data.highBorder, frame.max};
    const std::array to{box.min, box.min + data.lowBorder * borderScale, box.max - data.highBorder * borderScale,
                        box.max};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Box source{{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}};
            // A missing outer border also has an empty source, but its target is empty too, so
            // `DrawPiece` drops it.
            DrawPiece(brush, source.IsEmpty() ? source.Grown(sliver) : source,
                      {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}}, window);
        }
    }
}

// The cuts are made in box units, before the transform, so the angles follow the box when it is
// turned or skewed. Unless reversed, the first pass keeps the right half and the second the left.
// An amount of 0.75 sweeps 270 degrees: the right half stays whole, and the left is cut with
// `Direction(-90)`, which keeps its lower quarter.
void Painter::DrawSector(const Brush& brush, const Box& frame, const Box& box, const Fill& fill) {
    const Box inked{Remap(brush.image.box.min, frame, box), Remap(brush.image.box.max, frame, box)};
    const float sweep = Clamp01(fill.amount) * 360;
    const float turn = fill.isReversed ? 1 : -1;
    // A half at a time, since only convex shapes can be cut.
    for (const float start : {0.f, 180.f}) {
        if (sweep <= start) break;
        Polygon half(QuadOf(inked, brush.image.uv, {}, brush.color));
        half.Cut(box.Centre(), {start == 0 ? -turn : turn, 0});
        if (sweep < start + 180) half.Cut(box.Centre(), Direction(90 + turn * (sweep - 90)));
        for (Corner& corner : half.Corners()) corner.position = brush.toList.Point(corner.position);
        Emit(brush.image.texture, half.Corners());
    }
}

void Painter::DrawQuad(const Texture& texture, const std::array<Corner, 4>& corners) {
    std::array<Corner, 4> placed = corners;
    for (Corner& corner : placed) corner.position = worldToList_.Point(corner.position);
    Emit(&texture, placed);
}

void Painter::DrawQuad(const Texture& texture, const Box& box, const Box& uv, const Affine& toWorld, Color color) {
    if (color.a > 0) Emit(&texture, QuadOf(box, uv, worldToList_ * toWorld, color));
}

void Painter::FillBox(const Box& box, const Affine& toWorld, Color color) {
    if (color.a > 0) Emit(nullptr, QuadOf(box, {}, worldToList_ * toWorld, color));
}

void Painter::FillTriangles(std::span<const Corner> corners, const Affine& toWorld, Color tint) {
    const Affine toList = worldToList_ * toWorld;
    const auto place = [&](const Corner& corner) {
        return Corner{toList.Point(corner.position), {}, corner.color * tint};
    };
    // Adding 2 to the index, not subtracting it from the unsigned size, keeps short spans from
    // wrapping round. Corners left over are ignored: 7 make two triangles.
    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
        Emit(nullptr, std::array{place(corners[first]), place(corners[first + 1]), place(corners[first + 2])});
    }
}

void Painter::PushClip(const Box& worldBox) {
    // Each entry already includes the ones below it, so only the top one has to be consulted.
    // Under a turned camera the clip is the upright bounding box of the given one.
    clips_.push_back(clips_.back().Intersected(worldToList_.Bounds(worldBox)));
}

void Painter::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

void Painter::ResetState() {
    clips_.resize(1);
    shade = nullptr;
}

// Shading comes before clipping, so corners made by a cut blend the shaded colours of their
// neighbours and `shade` is not asked about them. Positions go back to the world because that is
// what `shade` expects.
void Painter::Emit(const Texture* texture, std::span<const Corner> polygon) {
    if (!shade) return EmitClipped(texture, polygon);
    const Affine listToWorld = worldToList_.Inverse();
    Polygon shaded(polygon);
    for (Corner& corner : shaded.Corners()) corner.color = shade(listToWorld.Point(corner.position), corner.color);
    EmitClipped(texture, shaded.Corners());
}

void Painter::EmitClipped(const Texture* texture, std::span<const Corner> polygon) {
    if (polygon.empty()) return;
    Box bounds{polygon[0].position, polygon[0].position};
    for (const Corner& corner : polygon) {
        // The sum is not finite if either coordinate is not, so one test covers both, and a single
        // bad corner drops the whole polygon.
        if (!std::isfinite(corner.position.x + corner.position.y)) return;
        bounds = bounds.Joined({corner.position, corner.position});
    }
    const Box& clip = clips_.back();
    const Box shown = bounds.Intersected(clip);
    if (shown.IsEmpty()) return;
    // The edges of the picture need no cutting: whatever draws the list stops there.
    if (clips_.size() == 1 || shown == bounds) {
        list_.Add(texture, polygon, shown);
        return;
    }
    Polygon clipped(polygon);
    clipped.Cut(clip.min, {1, 0});
    clipped.Cut(clip.min, {0, 1});
    clipped.Cut(clip.max, {-1, 0});
    clipped.Cut(clip.max, {0, -1});
    // The bounds can overlap the clip where the polygon itself does not, as near the corner of a
    // turned quad, so the cuts may leave nothing.
    if (clipped.count >= 3) list_.Add(texture, clipped.Corners(), shown);
}
