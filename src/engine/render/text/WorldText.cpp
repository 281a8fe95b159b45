/*
 * The layout is built on first use and kept, so measuring and drawing share it until either setter
 * drops it. The empty box gives the text no room to fit into.
 */
#include "engine/render/text/WorldText.h"

#include "engine/render/Sprite.h"

void WorldText::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reset();
}

void WorldText::SetStyle(const TextStyle& style) {
    style_ = style;
    layout_.reset();
}

// The outline reaches past the laid-out text, so the bounds grow by its width.
Box WorldText::MeasureBounds() const { return ArtToWorld().Bounds(Layout().bounds.Grown(Vec2{style_.outline})); }

void WorldText::Draw(Painter& painter) { brush_.Paint(painter, Layout(), style_, ArtToWorld(), color); }

const TextLayout& WorldText::Layout() const {
    if (!layout_) layout_ = TextLayout::Of(text_, style_, {});
    return *layout_;
}

Affine WorldText::ArtToWorld() const { return Owner().ToWorld() * Affine::From({}, 0, Vec2{1 / ArtUnitsPerWorldUnit}); }
