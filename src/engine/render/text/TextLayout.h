/// Breaks a text into lines and places its characters in a box.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Anchor.h"
#include "engine/base/Color.h"

class Font;

/// Lengths are art units.
struct TextStyle {
    float size = 24;
    /// When set, a text too large for its box shrinks, but not below this size.
    float minSize = 0;
    Vec2 alignment = Anchor::Centre;
    bool wraps = false;
    /// The width of the outline at full size; none at 0.
    float outline = 0;
    Color outlineColor = Color::Hex(0x5a3418);
    /// From baseline to baseline, as a share of the size.
    float lineHeight = 1.25f;
    /// None means the default font.
    const Font* font = nullptr;

    const Font& FontOrDefault() const;
    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    struct Glyph {
        char32_t character;
        /// On the baseline.
        Vec2 pen;
    };

    static TextLayout Of(std::string_view text, const TextStyle& style, const Box& box);
    /// The room that the text takes at full size, wrapped at `width` if the style wraps.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width);

    /// Without the blanks.
    std::vector<Glyph> glyphs;
    /// The font size after shrinking.
    float size = 0;
    int lineCount = 0;
    /// Around all lines.
    Box bounds;
    /// The text is larger than the box. It is drawn whole all the same.
    bool overflows = false;
};
