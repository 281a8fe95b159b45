/// A sprite, or without one a flat colour, that fills a rectangle. A sprite with slices keeps its borders.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

class Image : public Graphic {
public:
    /// Which way a part of the picture grows with `fillAmount`. The radial ones start at the top, and need a sprite.
    enum class Fill { None, Rightwards, Leftwards, Upwards, Downwards, Clockwise, CounterClockwise };

    explicit Image(Sprite picture = {}, Color tint = {}) : sprite(std::move(picture)) { color = tint; }

    Sprite sprite;
    /// Shows the whole sprite undistorted, as large as fits, and ignores its slices.
    bool keepsAspect = false;
    /// Of the sliced borders. They also shrink, in proportion, in a rectangle too small for them.
    float borderScale = 1;
    Fill fill = Fill::None;
    float fillAmount = 1;

    /// Gives the rectangle the size of the sprite.
    void SetNativeSize() {
        if (sprite) Rect().SetSize(sprite.Size());
    }

private:
    void PaintTinted(Painter& painter, Color tint) override;
};
