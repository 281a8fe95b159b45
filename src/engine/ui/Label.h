/// A text in a rectangle. It lets the pointer through unless told otherwise.
#pragma once

#include "engine/render/text/TextBrush.h"
#include "engine/ui/Graphic.h"

class Label : public Graphic {
public:
    /// `Add<Label>("Send", TextStyle{.size = 28, .minSize = 18, .outline = 3})`.
    explicit Label(std::string text = {}, const TextStyle& style = {}, Color tint = {});

    /// The text or its style has changed.
    Signal<> layoutChanged;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetFont(const Font* font);
    void SetAlignment(Vec2 alignment);

    /// The room that the text takes at full size; a wrapping one is measured at the rectangle's width.
    Vec2 PreferredSize() const;
    /// Whether the text is larger than the rectangle even after shrinking.
    bool Overflows() const { return Layout().overflows; }
    const TextLayout& Layout() const;

    std::optional<Vec2> ContentSize() const override { return PreferredSize(); }

private:
    void PaintTinted(Painter& painter, Color tint) override;
    void Invalidate();

    std::string text_;
    TextStyle style_;
    TextBrush brush_;
    mutable TextLayout layout_;
    mutable std::optional<Box> laidOutIn_;
};
