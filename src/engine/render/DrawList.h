/// One picture as batches of triangles, ready for the window or the rasteriser. Positions here are pixels from the top
/// left.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

class Texture;

/// A corner of a raw shape.
struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
};

struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

/// One draw call.
struct Batch {
    /// None for flat colour.
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    /// The bounds of each shape, and of all of them.
    std::vector<Box> shapes;
    Box bounds;
};

struct DrawStats {
    int drawCalls = 0;
    /// Pairs of triangles.
    int quads = 0;
};

class DrawList {
public:
    /// Starts an empty picture, keeping the memory of the last one.
    void Reset(Vec2i size, Color background);
    /// Adds a convex polygon over all that came before. It joins an earlier batch of its texture when it touches
    /// nothing in the batches since. No texture means flat colour, which any texture with a white spot can serve.
    void Add(const Texture* texture, std::span<const Corner> polygon, const Box& bounds);

    Vec2i Size() const { return size_; }
    Color Background() const { return background_; }
    std::span<const Batch> Batches() const { return {batches_.data(), used_}; }
    DrawStats Stats() const;

private:
    Batch& BatchFor(const Texture* texture, const Box& bounds);
    Batch* FindOpenBatch(const Texture* texture, const Box& bounds);

    Vec2i size_;
    Color background_;
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
};
