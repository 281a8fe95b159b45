/// Pixels to draw from. Texture coordinates run from (0, 0) at the top left to (1, 1). Sampling is bilinear, so
/// transparent pixels should carry the colour of their neighbours.
#pragma once

#include <optional>
#include <utility>

#include "engine/render/Bitmap.h"

class Texture {
public:
    /// The rows from `first` up to but not including `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    /// The coordinates of a spot of opaque white, if there is one. Flat colour is drawn from it, in the same batch.
    std::optional<Vec2> whiteSpot;

    explicit Texture(Bitmap pixels);
    /// A PNG asset, read only when its pixels are asked for.
    Texture(std::string asset, Vec2i size);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Vec2i Size() const { return size_; }
    /// Replaces the pixels under `patch`, whose top left corner goes to `corner`. Allowed in the middle of painting.
    void Update(const Bitmap& patch, Vec2i corner);

    // ---- For those who consume draw lists

    /// Never given to another texture.
    std::uint64_t Id() const { return id_; }
    /// An asset that cannot be read is logged once, and is transparent.
    const Bitmap& Pixels() const;
    /// Frees the pixels if they can be read again.
    void Unload() const;
    /// The rows updated since the last call.
    Rows TakeChanges() const { return std::exchange(changes_, {}); }

private:
    static inline std::uint64_t lastId_ = 0;

    std::uint64_t id_ = ++lastId_;
    Vec2i size_;
    mutable std::string asset_;
    mutable Bitmap pixels_;
    mutable Rows changes_;
};
