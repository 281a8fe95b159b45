/// One picture as batches of triangles, ready for the window or the rasteriser. Positions here are pixels from the top
/// left.
#pragma once

#include <cstdint>
#include <optional>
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
    /// The pixels that it may paint, when not all; in the list's pixels and whole.
    std::optional<Box> clip;
};

/// One shape as it was added, in the order of adding: what a repaint compares from one picture to the next.
struct DrawItem {
    std::uint32_t batch = 0;
    /// Its corners in that batch.
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    Box bounds;
};

struct DrawStats {
    int drawCalls = 0;
    /// Pairs of triangles.
    int quads = 0;
};

class DrawList {
public:
    /// Starts an empty picture, keeping the memory of the last one. `view` maps the world to the picture's pixels:
    /// where it differs from the last picture's, nothing can be kept.
    void Reset(Vec2i size, Color background, const Affine& view = {});
    /// Adds a convex polygon over all that came before. It joins an earlier batch of its texture when it touches
    /// nothing in the batches since. No texture means flat colour, which any texture with a white spot can serve.
    void Add(const Texture* texture, std::span<const Corner> polygon, const Box& bounds,
             const std::optional<Box>& clip = {});

    /// Gives a finished list's item other corners, as many as it had, within `bounds`.
    void Replace(std::size_t item, std::span<const Vertex> corners, const Box& bounds);

    Vec2i Size() const { return size_; }
    Color Background() const { return background_; }
    const Affine& View() const { return view_; }
    std::span<const Batch> Batches() const { return {batches_.data(), used_}; }
    std::span<const DrawItem> Items() const { return items_; }
    /// The corners of an item.
    std::span<const Vertex> VerticesOf(const DrawItem& item) const {
        return std::span(batches_[item.batch].vertices).subspan(item.firstVertex, item.vertexCount);
    }
    DrawStats Stats() const;

private:
    Batch& BatchFor(const Texture* texture, const Box& bounds, const std::optional<Box>& clip);
    Batch* FindOpenBatch(const Texture* texture, const Box& bounds, const std::optional<Box>& clip);

    Vec2i size_;
    Color background_;
    Affine view_;
    std::vector<Batch> batches_;
    std::vector<DrawItem> items_;
    std::size_t used_ = 0;
};
