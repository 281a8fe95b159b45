/// The colours and the kinds of text that every screen is made of.
#pragma once

#include "engine/render/text/TextLayout.h"

namespace Palette {

inline constexpr Color Ink = Color::Hex(0x5a3418);
inline constexpr Color Cream = Color::Hex(0xfff6df);
inline constexpr Color Wood = Color::Hex(0xc98a45);
inline constexpr Color Grass = Color::Hex(0x8ccb44);
inline constexpr Color Leaf = Color::Hex(0x5cb53a);
inline constexpr Color Soil = Color::Hex(0xa0672f);
inline constexpr Color Red = Color::Hex(0xe2503c);
inline constexpr Color Gold = Color::Hex(0xffd23f);
inline constexpr Color Sky = Color::Hex(0x5cc4f7);
// The outlines of white text on green and on blue.
inline constexpr Color DeepGreen = Color::Hex(0x2c5e18);
inline constexpr Color DeepBlue = Color::Hex(0x17558a);
/// Over the game, behind a popup.
inline constexpr Color Dim = Color::Hex(0x1d1208, 0.55f);

}  // namespace Palette

namespace Theme {

/// A text shrinks to fit its rectangle, but never below this.
inline constexpr float SmallestText = 18;
/// The fewest pixels to a unit at which the interface is held to be legible: that of the smallest screen that every
/// panel is checked on, 1024 x 768, where the smallest text is 14 pixels high. A window keeps above it.
inline constexpr float SmallestScale = 0.8f;

/// `Regular.Sized(30).Aligned(Anchor::Left).Wrapped()`.
struct TextLook {
    TextStyle style;
    Color color;

    constexpr TextLook Sized(float size) const {
        TextLook look = *this;
        look.style.outline *= size / style.size;
        look.style.size = size;
        return look;
    }
    constexpr TextLook Aligned(Vec2 alignment) const {
        TextLook look = *this;
        look.style.alignment = alignment;
        return look;
    }
    constexpr TextLook Wrapped() const {
        TextLook look = *this;
        look.style.wraps = true;
        return look;
    }
    constexpr TextLook Edged(Color outlineColor) const {
        TextLook look = *this;
        look.style.outlineColor = outlineColor;
        return look;
    }
    constexpr TextLook Tinted(Color tint) const { return {style, tint}; }
};

// Brown, for cream.
inline constexpr TextLook Regular{{.size = 24, .minSize = SmallestText}, Palette::Ink};
inline constexpr TextLook Subtitle = Regular.Sized(30);
inline constexpr TextLook Note = Regular.Sized(20).Tinted(Palette::Soil);
// White with an outline, for pictures and buttons.
inline constexpr TextLook Outlined{{.size = 28, .minSize = SmallestText, .outline = 3}, Color::White()};
inline constexpr TextLook Title = Outlined.Sized(34);

}  // namespace Theme
