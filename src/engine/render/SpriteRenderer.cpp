/*
 * Works out what a sprite covers and picks the painter's call for its mode. `Frame` gives the box
 * in art units and `ArtToWorld` carries it into the world; drawing and bounds share both, so they
 * agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

void Material::SetFloat(std::string_view name, float value) {
    // Dropping the old entry first keeps one value to a name, which `GetFloat` relies on.
    std::erase_if(values_, [name](const auto& entry) { return entry.first == name; });
    values_.emplace_back(name, value);
}

float Material::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find_if(values_, [name](const auto& entry) { return entry.first == name; });
    return found == values_.end() ? 0 : found->second;
}

Box SpriteRenderer::Frame() const {
    Box frame = sprite.Frame();
    // An empty sprite must leave here, as its frame has no size to divide by.
    if (mode == Mode::Simple || !sprite) return frame;
    const Vec2 stretch = size * ArtUnitsPerWorldUnit / frame.Size();
    return {frame.min * stretch, frame.max * stretch};
}

Affine SpriteRenderer::ArtToWorld() const {
    const Affine& place = Owner().ToWorld();
    // The origin is neither mirrored nor scaled, so the pivot stays on the object.
    return {(flipX ? -place.x : place.x) / ArtUnitsPerWorldUnit, place.y / ArtUnitsPerWorldUnit, place.origin};
}

Box SpriteRenderer::MeasureBounds() const { return ArtToWorld().Bounds(Frame()); }

bool SpriteRenderer::IsLookChanged() const {
    const Look& look = measuredLook_;
    if (sprite == look.sprite && flipX == look.flipX && mode == look.mode && size == look.size) return false;
    // Asking also records the look, so a change is reported once.
    measuredLook_ = {sprite, flipX, mode, size};
    return true;
}

void SpriteRenderer::Draw(Painter& painter) {
    if (mode == Mode::Sliced) {
        painter.DrawSliced(sprite, Frame(), ArtToWorld(), color);
    } else if (mode == Mode::Tiled || textureOffset != Vec2{}) {
        painter.DrawTiled(sprite, Frame(), ArtToWorld(), color, textureOffset);
    } else {
        painter.DrawSprite(sprite, ArtToWorld(), color);
    }
}
