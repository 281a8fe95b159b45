/// Shows a sprite in the world, with its pivot on the object.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// Named numbers that components attach to a renderer.
class Material {
public:
    void SetFloat(std::string_view name, float value);
    /// 0 when it was never set.
    float GetFloat(std::string_view name) const;

private:
    std::vector<std::pair<std::string, float>> values_;
};

class SpriteRenderer : public Renderer {
public:
    enum class Mode { Simple, Sliced, Tiled };

    Sprite sprite;
    Color color;
    /// Mirrors the picture about its pivot.
    bool flipX = false;
    Mode mode = Mode::Simple;
    /// Of a sliced or tiled picture, in world units. The pivot keeps its share of the width and the height.
    Vec2 size{1, 1};
    /// Slides a simple or tiled picture left and down, wrapping round; 1 is a whole repeat.
    Vec2 textureOffset;
    Material material;

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite picture, int order = 0) : sprite(std::move(picture)) { sortingOrder = order; }

    void Draw(Painter& painter) override;

private:
    /// The settings that the box is made from, besides the object's place.
    struct Look {
        Sprite sprite;
        bool flipX = false;
        Mode mode = Mode::Simple;
        Vec2 size;
    };

    Box MeasureBounds() const override;
    bool IsLookChanged() const override;
    /// What the picture covers, in art units.
    Box Frame() const;
    Affine ArtToWorld() const;

    mutable Look measuredLook_;
};
