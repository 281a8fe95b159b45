/// Pixels to draw from. Texture coordinates run from (0, 0) at the top left to (1, 1). Sampling is bilinear, so
/// transparent pixels should carry the colour of their neighbours.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/base/Handle.h"
#include "engine/render/Bitmap.h"

class Texture : public Tracked {
public:
    /// The rows from `first` up to but not including `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    /// A part of the texture whose pixels are fetched whenever they are needed.
    struct Patch {
        Vec2i corner;
        std::function<Bitmap()> fetch;
    };

    /// The coordinates of a spot of opaque white, if there is one. Flat colour is drawn from it, in the same batch.
    std::optional<Vec2> whiteSpot;

    explicit Texture(Bitmap pixels);
    /// A texture to be made of patches. It takes no main memory unless `Pixels` is called.
    explicit Texture(Vec2i size) : size_(size) {}

    Vec2i Size() const { return size_; }
    /// Replaces the pixels under `pixels`, whose top left corner goes to `corner`. Allowed in the middle of painting.
    void Update(const Bitmap& pixels, Vec2i corner);
    void AddPatch(Patch patch) { patches_.push_back(std::move(patch)); }

    // ---- For those who consume draw lists

    const Bitmap& Pixels() const;
    const std::vector<Patch>& Patches() const { return patches_; }
    /// The rows updated since the last call.
    Rows TakeChanges() const { return std::exchange(changes_, {}); }

private:
    Vec2i size_;
    std::vector<Patch> patches_;
    mutable Bitmap pixels_;
    mutable std::size_t patchesPasted_ = 0;
    mutable Rows changes_;
};
