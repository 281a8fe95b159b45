/// A typeface of the system, backed by a second one for the characters that it lacks. Fonts last until the program
/// ends, so a plain pointer to one is always good.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

/// How much ink covers each pixel of one character, top row first.
struct GlyphCoverage {
    /// From the pen on the baseline to the bottom left corner, y up.
    Vec2i offset;
    Vec2i size;
    std::vector<std::uint8_t> pixels;
};

class Font {
public:
    ~Font();

    /// M PLUS 2 ExtraBold. Throws, naming the package to install, when it or its fallback is missing.
    static const Font& Default();
    /// Throws when the family is not installed.
    static const Font& Named(const std::string& family, const std::string& style);

    /// Whether every character of the text can be drawn.
    bool HasGlyphs(std::string_view text) const;
    /// How far the pen moves, as a share of the font size.
    float Advance(char32_t character) const;
    /// The character at `pixelSize`, grown by `outline` pixels on every side.
    GlyphCoverage Rasterize(char32_t character, float pixelSize, float outline) const;

private:
    struct Faces;

    Font(const std::string& family, const std::string& style);

    std::unique_ptr<Faces> faces_;
};
