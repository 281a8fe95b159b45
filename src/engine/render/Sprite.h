/// A picture: a small value that refers to a piece of an atlas, or to a picture made at run time. It may be empty.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

class Bitmap;
struct SpriteData;

/// The unit of the art and of the UI.
constexpr float ArtUnitsPerWorldUnit = 100;

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteData> data) : data_(std::move(data)) {}

    /// By its path under assets/art, without the suffix. Throws when there is no such sprite.
    static Sprite Named(std::string_view name);
    /// Empty when there is no such sprite.
    static Sprite Find(std::string_view name);
    /// One pixel to the art unit. The pivot is given as shares of the size, from the bottom left.
    static Sprite FromBitmap(Bitmap pixels, std::string name = {}, Vec2 pivot = {0.5f, 0.5f});

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The view box around the pivot, in art units with y up.
    Box Frame() const;
    Vec2 Size() const { return Frame().Size(); }
    const SpriteData& Data() const { return *data_; }

private:
    std::shared_ptr<const SpriteData> data_;
};
