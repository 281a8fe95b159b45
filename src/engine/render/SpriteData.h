/// What stands behind a `Sprite`. Boxes are in art units around the pivot, with y up.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"

class Texture;

/// Pixels to the art unit in the full set of atlas pages. The other set has half as many.
constexpr float FullDensity = 1.5f;

/// The pixels of a sprite at one resolution.
struct SpriteImage {
    std::shared_ptr<const Texture> texture;
    /// The part of the frame that is left after trimming.
    Box box;
    /// `uv.min` belongs to the top left corner of `box`.
    Box uv;
};

struct SpriteData {
    std::string name;
    Box frame;
    /// The borders that slicing keeps: left and bottom, right and top.
    Vec2 lowBorder;
    Vec2 highBorder;
    SpriteImage full;
    SpriteImage half;
};
