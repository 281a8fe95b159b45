/// One SVG source, rasterised at both resolutions. Boxes are in art units around the pivot, with y up.
#pragma once

#include <string>

#include "engine/render/Bitmap.h"

/// A trimmed picture and its place in the atlas.
struct Cutout {
    /// Pixels on every side that repeat the edge, so that sampling never reaches a neighbour.
    static constexpr int Padding = 1;

    Bitmap pixels;
    /// What the pixels inside the padding cover.
    Box box;
    int page = 0;
    Vec2i corner;
};

struct Drawing {
    Box frame;
    Vec2 lowBorder;
    Vec2 highBorder;
    Cutout full;
    Cutout half;

    /// Throws when the file is not a sound sprite.
    static Drawing Read(const std::string& path);
};
