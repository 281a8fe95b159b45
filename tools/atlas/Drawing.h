/// One SVG source, rasterised at both resolutions. Boxes are in art units around the pivot, with y up.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

/// A trimmed and padded picture.
struct Cutout {
    std::string png;
    Vec2i size;
    /// What the pixels inside the padding cover.
    Box box;
    std::vector<Vec2> hull;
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
