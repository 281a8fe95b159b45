#include "engine/render/text/TextBrush.h"

#include "engine/render/Painter.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/time/Time.h"

namespace {

// Font sizes, in pixels. Smaller text is not drawn; larger text is stretched.
constexpr float MinPixelSize = 2;
constexpr float MaxPixelSize = 256;
/// Sizes and outlines are cached at this precision, in pixels.
constexpr float Precision = 0.25f;
constexpr float StretchedSizesPerOctave = 2;

float Rounded(float pixels) { return std::round(pixels / Precision) * Precision; }

float StretchedSize(float pixelSize) {
    const float step = std::ceil(std::log2(pixelSize) * StretchedSizesPerOctave);
    return Rounded(std::min(std::exp2(step / StretchedSizesPerOctave), MaxPixelSize));
}

/// Rounds off centre: layouts often land on a half pixel, where the noise of a moving camera would make text flicker.
Vec2 Snapped(Vec2 pixels) {
    constexpr float Threshold = 0.53f;
    return {std::floor(pixels.x + Threshold), std::floor(pixels.y + Threshold)};
}

bool IsUpright(const Affine& frame) { return frame.x.x > 0 && frame.x.y == 0 && Near(frame.y, {0, frame.x.x}); }

}  // namespace

void TextBrush::Paint(Painter& painter, const TextLayout& layout, const TextStyle& style, const Affine& toWorld,
                      Color color, Color tint) {
    const Affine toScreen = painter.WorldToScreen() * toWorld;
    const float pixelSize = layout.size * std::max(Length(toScreen.x), Length(toScreen.y));
    if (pixelSize < MinPixelSize) return;

    const bool isExact = IsAtRest(pixelSize) && IsUpright(toScreen) && pixelSize <= MaxPixelSize;
    const float size = isExact ? Rounded(pixelSize) : StretchedSize(pixelSize);
    const auto glyphToWorld = [&](Vec2 pen) {
        if (!isExact) return toWorld * Affine::From(pen, 0, Vec2{layout.size / size});
        return painter.ScreenToWorld() * Affine::From(Snapped(toScreen.origin) + Snapped(toScreen.Vector(pen)));
    };
    const auto paintGlyphs = [&](float outline, Color ink) {
        // A solid outline would show through text that is fading.
        const bool isHollow = outline > 0 && color.a * tint.a < 1;
        for (const auto& [character, pen] : layout.glyphs) {
            const GlyphCache::Glyph& glyph =
                GlyphCache::Get().Find({character, size, outline, isHollow, &style.FontOrDefault()});
            if (glyph.texture) painter.DrawQuad(*glyph.texture, glyph.box, glyph.uv, glyphToWorld(pen), ink * tint);
        }
    };

    const float outline = Rounded(style.outline * size / style.size);
    if (outline > 0) paintGlyphs(outline, style.outlineColor.WithAlpha(style.outlineColor.a * color.a));
    paintGlyphs(0, color);
}

bool TextBrush::IsAtRest(float pixelSize) {
    constexpr float Noise = 1e-3f;
    const bool wasJustPainted = lastPixelSize_ > 0 && Time::Frame() <= lastFrame_ + 1;
    const bool isAtRest = !wasJustPainted || std::abs(pixelSize - lastPixelSize_) < Noise;
    lastPixelSize_ = pixelSize;
    lastFrame_ = Time::Frame();
    return isAtRest;
}
