#include "engine/render/Texture.h"

#include "engine/base/Assets.h"
#include "engine/base/Log.h"

Texture::Texture(Bitmap pixels) : size_(pixels.Size()), pixels_(std::move(pixels)) {
    if (pixels_.IsEmpty()) Fail("a texture needs at least one pixel");
}

Texture::Texture(std::string asset, Vec2i size) : size_(size), asset_(std::move(asset)) {}

void Texture::Update(const Bitmap& patch, Vec2i corner) {
    Pixels();
    asset_.clear();
    pixels_.Paste(patch, corner);
    const Rows rows{std::max(corner.y, 0), std::min(corner.y + patch.Size().y, size_.y)};
    if (rows.first >= rows.end) return;
    changes_ = changes_.end == 0 ? rows : Rows{std::min(changes_.first, rows.first), std::max(changes_.end, rows.end)};
}

const Bitmap& Texture::Pixels() const {
    if (!pixels_.IsEmpty()) return pixels_;
    Guarded([this] { pixels_ = Bitmap::DecodePng(Assets::Read(asset_), Assets::PathOf(asset_)); });
    if (pixels_.Size() != size_) {
        if (!pixels_.IsEmpty()) Log::Error("{} has the wrong size: build or install the game again", asset_);
        pixels_ = Bitmap(size_);
        asset_.clear();
    }
    return pixels_;
}

void Texture::Unload() const {
    if (!asset_.empty()) pixels_ = {};
}
