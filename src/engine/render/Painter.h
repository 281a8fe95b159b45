/// What renderers paint with. It takes shapes in the world, clips them and adds them to a draw list. A later shape
/// covers an earlier one.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

class SpritePages;

/// The part of a picture that shows.
struct Fill {
    enum class Method { Horizontal, Vertical, Radial };

    Method method = Method::Horizontal;
    float amount = 1;
    /// A fill grows from the left, from the bottom, or clockwise from the top. This turns its direction round.
    bool isReversed = false;
};

class Painter {
public:
    Painter(DrawList& list, SpritePages& pages, const Affine& worldToScreen);

    const Affine& WorldToScreen() const { return worldToScreen_; }
    const Affine& ScreenToWorld() const { return screenToWorld_; }
    /// Screen pixels to the world unit.
    float PixelScale() const { return Length(worldToScreen_.x); }
    /// The part of the world that the picture shows.
    const Box& View() const { return view_; }

    // ---- Sprites. `toWorld` maps art units, or the units of `box`, into the world. An empty sprite paints nothing.

    /// At its own size, with its pivot at the origin.
    void DrawSprite(const Sprite& sprite, const Affine& toWorld, Color color = {});
    void DrawStretched(const Sprite& sprite, const Box& box, const Affine& toWorld, Color color = {});
    /// The borders keep their size, times `borderScale`, and shrink only where the box is too small for them. A sprite
    /// without borders is stretched.
    void DrawSliced(const Sprite& sprite, const Box& box, const Affine& toWorld, Color color = {},
                    float borderScale = 1);
    /// Repeats from the bottom left corner. `offset`, in repeats, slides the pattern left and down.
    void DrawTiled(const Sprite& sprite, const Box& box, const Affine& toWorld, Color color = {}, Vec2 offset = {});
    /// Shows part of what `DrawSliced` would paint; a radial fill ignores the borders.
    void DrawFilled(const Sprite& sprite, const Box& box, const Affine& toWorld, Color color, const Fill& fill);

    // ---- Raw shapes. The texture must outlive the frame.

    /// The corners go round the quad, in the world.
    void DrawQuad(const Texture& texture, const std::array<Corner, 4>& corners);
    /// `uv.min` is the texture coordinate of the top left corner of `box`.
    void DrawQuad(const Texture& texture, const Box& box, const Box& uv, const Affine& toWorld, Color color = {});
    void FillBox(const Box& box, const Affine& toWorld, Color color);
    /// Flat colour, three corners to a triangle. `tint` multiplies their colours.
    void FillTriangles(std::span<const Corner> corners, const Affine& toWorld, Color tint = {});

    // ---- State

    /// While set, gives each corner its colour, from its place in the world and the colour that it would have had.
    std::function<Color(Vec2 position, Color color)> shade;

    /// Until the matching pop, only what is inside this box of the world, and inside the earlier ones, is painted.
    void PushClip(const Box& worldBox);
    void PopClip();
    /// Drops the clips and the shade.
    void ResetState();

private:
    struct Brush;

    Brush BrushFor(const Sprite& sprite, const Affine& toWorld, Vec2 stretch, Color color) const;
    /// Paints the part `source` of the sprite's frame over `target`, but only inside `window`.
    void DrawPiece(const Brush& brush, const Box& source, const Box& target, const Box& window);
    void DrawSlices(const Sprite& sprite, const Box& box, const Affine& toWorld, Color color, float borderScale,
                    const Box& window);
    void DrawSector(const Brush& brush, const Box& frame, const Box& box, const Fill& fill);
    /// Adds a convex polygon whose positions are already those of the list.
    void Emit(const Texture* texture, std::span<const Corner> polygon);
    void EmitClipped(const Texture* texture, std::span<const Corner> polygon);

    DrawList& list_;
    SpritePages& pages_;
    Affine worldToScreen_;
    Affine screenToWorld_;
    Affine worldToList_;
    Box view_;
    std::vector<Box> clips_;
};
