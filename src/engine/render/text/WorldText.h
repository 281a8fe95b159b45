/// A text that stands in the world, aligned on its object. Its style is in art units, like a sprite, and has no box
/// to wrap or shrink in.
#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/text/TextBrush.h"

class WorldText : public Renderer {
public:
    static constexpr TextStyle DefaultStyle{.size = 32, .outline = 3};

    explicit WorldText(std::string text = {}, const TextStyle& style = DefaultStyle)
        : text_(std::move(text)), style_(style) {}

    Color color;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);

    void Draw(Painter& painter) override;

private:
    Box MeasureBounds() const override;
    const TextLayout& Layout() const;
    Affine ArtToWorld() const;

    std::string text_;
    TextStyle style_;
    TextBrush brush_;
    mutable std::optional<TextLayout> layout_;
};
