/*
 * Paints a sprite or a flat colour into the local box of its rectangle. A flat colour is cut to
 * its filled part here, while for a sprite the painter does the filling. A fill takes precedence
 * over `keepsAspect` in the choice of drawing call, but the box is fitted to the sprite either
 * way.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace {

Fill ToPainterFill(Image::Fill direction, float amount) {
    using enum Image::Fill;
    const Fill::Method method = direction == Rightwards || direction == Leftwards ? Fill::Method::Horizontal
                                : direction == Upwards || direction == Downwards  ? Fill::Method::Vertical
                                                                                  : Fill::Method::Radial;
    return {method, Clamp01(amount), direction == Leftwards || direction == Downwards || direction == CounterClockwise};
}

Box FittedInto(const Box& box, Vec2 size) {
    // The smaller scale wins: a 100x50 sprite in a 200x200 box has scales 2 and 4, and becomes
    // 200x100, centred.
    const Vec2 scales = box.Size() / size;
    return Box::Around(box.Centre(), size * std::min(scales.x, scales.y));
}

/// The part of a flat colour that a straight fill shows.
Box FilledPart(Box box, const Fill& fill) {
    const int axis = fill.method == Fill::Method::Vertical ? 1 : 0;
    // At an amount of 0.25, a box 200 wide hides 150: off its right side, or off its left when
    // reversed.
    const float hidden = box.Size()[axis] * (1 - fill.amount);
    if (fill.isReversed) {
        box.min[axis] += hidden;
    } else {
        box.max[axis] -= hidden;
    }
    return box;
}

}  // namespace

void Image::PaintTinted(Painter& painter, Color tint) {
    Box box = Rect().LocalBox();
    if (box.IsEmpty()) return;
    if (sprite && keepsAspect) box = FittedInto(box, sprite.Size());

    const Affine& toWorld = Owner().ToWorld();
    tint = tint * color;
    if (!sprite) {
        painter.FillBox(fill == Fill::None ? box : FilledPart(box, ToPainterFill(fill, fillAmount)), toWorld, tint);
    } else if (fill != Fill::None) {
        painter.DrawFilled(sprite, box, toWorld, tint, ToPainterFill(fill, fillAmount));
    } else if (keepsAspect) {
        painter.DrawStretched(sprite, box, toWorld, tint);
    } else {
        painter.DrawSliced(sprite, box, toWorld, tint, borderScale);
    }
}
