#include "engine/render/Texture.h"

#include "engine/base/Log.h"

Texture::Texture(Bitmap pixels) : size_(pixels.Size()), pixels_(std::move(pixels)) {
    if (pixels_.IsEmpty()) Fail("a texture needs at least one pixel");
}

void Texture::Update(const Bitmap& pixels, Vec2i corner) {
    Pixels();
    pixels_.Paste(pixels, corner);
    const Rows rows{std::max(corner.y, 0), std::min(corner.y + pixels.Size().y, size_.y)};
    if (rows.first >= rows.end) return;
    changes_ = changes_.end == 0 ? rows : Rows{std::min(changes_.first, rows.first), std::max(changes_.end, rows.end)};
}

const Bitmap& Texture::Pixels() const {
    if (pixels_.IsEmpty()) pixels_ = Bitmap(size_);
    for (; patchesPasted_ < patches_.size(); ++patchesPasted_) {
        pixels_.Paste(patches_[patchesPasted_].fetch(), patches_[patchesPasted_].corner);
    }
    return pixels_;
}
