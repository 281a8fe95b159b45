/*
 * Holds a text and its style, and lays them out only when the layout is asked for. The result is
 * kept with the box it was made for, so a resize is noticed at the next call. Setters that change
 * something go through `Invalidate`.
 */
#include "engine/ui/Label.h"

Label::Label(std::string text, const TextStyle& style, Color tint) : text_(std::move(text)), style_(style) {
    color = tint;
    blocksPointer_ = false;
}

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Invalidate();
}

void Label::SetStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style_) Invalidate();
}

void Label::SetFont(const Font* font) {
    if (std::exchange(style_.font, font) != font) Invalidate();
}

void Label::SetAlignment(Vec2 alignment) {
    if (std::exchange(style_.alignment, alignment) != alignment) Invalidate();
}

Vec2 Label::PreferredSize() const { return TextLayout::Measure(text_, style_, Rect().Size().x); }

const TextLayout& Label::Layout() const {
    const Box box = Rect().LocalBox();
    if (laidOutIn_ != box) {
        layout_ = TextLayout::Of(text_, style_, box);
        laidOutIn_ = box;
    }
    return layout_;
}

void Label::PaintTinted(Painter& painter, Color tint) {
    brush_.Paint(painter, Layout(), style_, Owner().ToWorld(), color, tint);
}

void Label::Invalidate() {
    // Dropped before the signal, so a listener that asks for `Layout` gets the new one.
    laidOutIn_.reset();
    Rect().InvalidateLayout();
    layoutChanged();
}
