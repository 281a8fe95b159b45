/*
 * Reads gradients and applies them: `UIGradient` hangs a shading function on its graphic while it
 * is enabled, and `DOColor` tweens a shape's colour. The rest writes colours as hexadecimal text
 * and sizes sprites.
 */
#include "framework/extras/ColorExtend.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace {

// Only a simple renderer changes its mode; one already sliced or tiled keeps it.
void Resize(SpriteRenderer& renderer, Vec2 size, SpriteRenderer::Mode ifSimple) {
    if (renderer.mode == SpriteRenderer::Mode::Simple) renderer.mode = ifSimple;
    renderer.size = size;
}

}  // namespace

Color Gradient::Evaluate(float at) const {
    // The first key beyond `at`. With keys at 0 and 1, 0.25 mixes in a quarter of the second
    // colour. As `next` lies strictly beyond `at` and `last` does not, the division below never
    // meets a zero, even with two keys at one place.
    const auto next = std::ranges::upper_bound(keys, at, {}, &Key::at);
    if (next == keys.begin()) return keys.at(0).color;
    const Key& last = *std::prev(next);
    return next == keys.end() ? last.color : Lerp(last.color, next->color, (at - last.at) / (next->at - last.at));
}

void UIGradient::Enabled() {
    const Handle<Graphic> graphic = Owner().Get<Graphic>();
    graphic->shade = [this](Vec2 share, Color own) { return ColorAt(share, own); };
    // The function holds `this`, so it must come off when the component stops; the graphic may
    // have gone first.
    WhenDisabled([graphic] {
        if (graphic) graphic->shade = {};
    });
}

Color UIGradient::ColorAt(Vec2 share, Color own) const {
    const Color shade = effectGradient.Evaluate((gradientType == Type::Horizontal ? share.x : share.y) - offset);
    if (blendMode == Blend::Override) return shade;
    return blendMode == Blend::Add ? own + shade : own * shade;
}

void ColorExtend::DOColor(ShapeRenderer& renderer, const Gradient& gradient, float duration, float from, float to) {
    // Copies the gradient, since the caller's may be gone while the tween still runs.
    const auto show = [&renderer, gradient](float at) { renderer.color = gradient.Evaluate(at); };
    show(from);
    Tweens::Value(renderer, from, to, duration, show);
}

std::string ColorExtend::ConverterColor(Color color, int alpha) {
    // One channel that is not a number makes the whole sum so.
    if (std::isnan(color.r + color.g + color.b)) {
        Log::Error("RGBConverter: a channel is not a number");
        return "#BE0A00";
    }
    const Pixel bytes = Pixel::From(SetAlpha(color, alpha));
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

std::string ColorExtend::ConvertStringColor(std::string_view text, Color color) {
    return fmt::format("<color=#{}>{}</color>", ConverterColor(color), text);
}

void SpriteRendererExtend::SetSize(SpriteRenderer& renderer, Vec2 size) {
    Resize(renderer, size, SpriteRenderer::Mode::Sliced);
}

void SpriteRendererExtend::SetSizeX(SpriteRenderer& renderer, float width) {
    Resize(renderer, {width, renderer.size.y}, SpriteRenderer::Mode::Tiled);
}

void SpriteRendererExtend::SetSizeY(SpriteRenderer& renderer, float height) {
    Resize(renderer, {renderer.size.x, height}, SpriteRenderer::Mode::Tiled);
}
