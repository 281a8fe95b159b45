/// Colours of world renderers, colours as text, gradients, and the size of a sprite renderer.
#pragma once

#include <string>

#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"

struct Gradient {
    struct Key {
        float at;
        Color color;
    };

    /// At least one, in rising order.
    std::vector<Key> keys{{0, Color::Black()}, {1, Color::White()}};

    /// The first and the last colour hold beyond the ends.
    Color Evaluate(float at) const;
};

struct GradientTexture {
    Gradient gradient;
    int width = 64;
    Bitmap texture;
};

/// Shades the UI graphic on its object.
class UIGradient : public Component {
public:
    enum class Type { Horizontal, Vertical };
    enum class Blend { Override, Add, Multiply };

    Type gradientType = Type::Horizontal;
    Blend blendMode = Blend::Multiply;
    float offset = 0;
    Gradient effectGradient;

private:
    void Enabled() override;
    Color ColorAt(Vec2 share, Color own) const;
};

namespace ColorExtend {

template <class T>
concept Tinted = std::derived_from<T, SpriteRenderer> || std::derived_from<T, ShapeRenderer>;

Color GetColor(const Tinted auto& renderer) { return renderer.color; }
void SetColor(Tinted auto& renderer, Color color) { renderer.color = color; }
Color SetAlpha(Tinted auto& renderer, float alpha) { return renderer.color = renderer.color.WithAlpha(alpha); }
/// Runs the renderer's colour along the gradient.
void DOColor(ShapeRenderer& renderer, const Gradient& gradient, float duration, float from = 0, float to = 1);

/// A negative alpha means opaque.
constexpr Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha < 0 ? 1 : alpha); }
/// Out of 255.
constexpr Color SetAlpha(Color color, int alpha) { return SetAlpha(color, static_cast<float>(alpha) / 255); }
/// "RRGGBBAA", with `alpha` out of 255.
std::string ConverterColor(Color color, int alpha = 255);
std::string ConvertStringColor(std::string_view text, Color color);

}  // namespace ColorExtend

/// A plain picture has no size of its own, so it becomes a sliced one, or for a single axis a tiled one.
namespace SpriteRendererExtend {

void SetSize(SpriteRenderer& renderer, Vec2 size);
void SetSizeX(SpriteRenderer& renderer, float width);
void SetSizeY(SpriteRenderer& renderer, float height);

}  // namespace SpriteRendererExtend
