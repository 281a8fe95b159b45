/// Pixels to draw from. Texture coordinates run from (0, 0) at the top left to (1, 1). Sampling is bilinear, so
/// transparent pixels should carry the colour of their neighbours.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "engine/base/Handle.h"
#include "engine/render/Bitmap.h"

class Texture : public Tracked {
public:
    /// A part of the texture whose pixels are fetched whenever they are needed.
    struct Patch {
        Vec2i corner;
        std::function<Bitmap()> fetch;
    };

    /// The coordinates of a spot of opaque white, if there is one. Flat colour is drawn from it, in the same batch.
    std::optional<Vec2> whiteSpot;

    explicit Texture(Bitmap pixels);
    /// What no patch covers is undefined. It takes no main memory unless `Pixels` is called.
    explicit Texture(Vec2i size) : size_(size) {}

    Vec2i Size() const { return size_; }
    /// Allowed in the middle of painting.
    void AddPatch(Patch patch) { patches_.push_back(std::move(patch)); }
    /// Starts afresh, which is much cheaper for the graphics driver than a new texture.
    void DropPatches();

    // ---- For those who consume draw lists

    const Bitmap& Pixels() const;
    /// Moves on whenever a place may come to hold other pixels: a patch only ever fills a place that none held.
    std::size_t Generation() const { return droppedCount_; }
    /// The patches that a copy of this texture lacks. `copied` is that copy's own count: 0 at first, and moved on here.
    std::span<const Patch> PatchesAfter(std::size_t& copied) const;

private:
    Vec2i size_;
    std::vector<Patch> patches_;
    std::size_t droppedCount_ = 0;
    mutable Bitmap pixels_;
    mutable std::size_t pastedCount_ = 0;
};
