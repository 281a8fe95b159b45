/*
 * Keeps a texture as a list of patches numbered over its whole life, so that each copy fetches
 * only those it lacks.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"

Texture::Texture(Bitmap pixels) : size_(pixels.Size()) {
    if (pixels.IsEmpty()) Fail("a texture needs at least one pixel");
    AddPatch({{}, [pixels = std::move(pixels)] { return pixels; }});
}

void Texture::DropPatches() {
    droppedCount_ += patches_.size();
    patches_.clear();
}

const Bitmap& Texture::Pixels() const {
    if (pixels_.IsEmpty()) pixels_ = Bitmap(size_);
    for (const Patch& patch : PatchesAfter(pastedCount_)) pixels_.Paste(patch.fetch(), patch.corner);
    return pixels_;
}

std::span<const Texture::Patch> Texture::PatchesAfter(std::size_t& copied) const {
    // With 3 patches dropped and 2 added since, a copy that counted 1 gets both: max(1, 3) - 3 is
    // 0.
    const std::size_t first = std::max(copied, droppedCount_) - droppedCount_;
    copied = droppedCount_ + patches_.size();
    return std::span(patches_).subspan(first);
}
