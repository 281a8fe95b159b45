/// Paints one text, frame after frame. At rest its glyphs are drawn pixel for pixel; while its scale is changing they
/// are stretched from a few sizes, so that a bounce or a zoom does not fill the glyph cache.
#pragma once

#include <cstdint>

#include "engine/render/text/TextLayout.h"

class Painter;

class TextBrush {
public:
    /// `tint` applies to the outline as well; so does the alpha of `color`.
    void Paint(Painter& painter, const TextLayout& layout, const TextStyle& style, const Affine& toWorld, Color color,
               Color tint = {});

private:
    bool IsAtRest(float pixelSize);

    float lastPixelSize_ = 0;
    std::uint64_t lastFrame_ = 0;
};
