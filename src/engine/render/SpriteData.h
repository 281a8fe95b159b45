/// What stands behind a `Sprite`. Boxes are in art units around the pivot, with y up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

class Texture;

/// Pixels to the art unit of a sprite's full picture. Its other picture has half as many.
constexpr float FullDensity = 1.5f;

/// A sprite at one resolution, trimmed, as the build stored it.
struct StoredPicture {
    /// Pixels on every side that repeat the edge, so that sampling never reaches a neighbour on the page.
    static constexpr int Padding = 1;
    /// With the padding; a picture this large still fits on a page.
    static constexpr int MaxWidth = 4000;
    static constexpr int MaxHeight = 2000;
    static constexpr std::size_t MaxHullCorners = 8;

    /// The asset, and the bytes in it, that hold the picture as a PNG.
    std::string asset;
    int offset = 0;
    int length = 0;
    Vec2i size;
    /// What the pixels inside the padding cover.
    Box box;
    /// A convex polygon in the box, outside which all is transparent; empty for the whole box.
    std::vector<Vec2> hull;
};

struct SpriteData {
    std::string name;
    Box frame;
    /// The borders that slicing keeps: left and bottom, right and top.
    Vec2 lowBorder;
    Vec2 highBorder;
    StoredPicture full;
    StoredPicture half;
    /// Of a sprite made at run time, in place of the stored pictures.
    std::shared_ptr<const Texture> texture;
};
