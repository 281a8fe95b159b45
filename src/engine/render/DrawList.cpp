/*
 * Gathers convex polygons into batches of one texture and clip, to keep draw calls few. A shape
 * may join an earlier batch only if it overlaps nothing in the batches after it, so the picture
 * looks as if painted in the order of adding. Each shape also leaves an item that says where its
 * corners lie, through which Replace can overwrite them. Batches past used_ are left from earlier
 * pictures, and their memory is used again.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

namespace {

/// How many batches a shape may pass on its way back to one of its own texture.
constexpr std::size_t LookBack = 8;

// A batch without a texture matches a missing texture in the first comparison, so the white spot
// is looked up only on a real one.
bool Accepts(const Batch& batch, const Texture* texture, const std::optional<Box>& clip) {
    return batch.clip == clip && (batch.texture == texture || (!texture && batch.texture->whiteSpot));
}

// The joined box is a quick first test. It can cover gaps between shapes, so the single boxes
// decide.
bool Touches(const Batch& batch, const Box& bounds) {
    return batch.bounds.Overlaps(bounds) && std::any_of(batch.shapes.rbegin(), batch.shapes.rend(),
                                                        [&](const Box& shape) { return shape.Overlaps(bounds); });
}

}  // namespace

void DrawList::Reset(Vec2i size, Color background, const Affine& view) {
    size_ = size;
    background_ = background;
    view_ = view;
    used_ = 0;
    items_.clear();
}

Batch* DrawList::FindOpenBatch(const Texture* texture, const Box& bounds, const std::optional<Box>& clip) {
    std::size_t end = used_;
    // Taking the smaller number keeps the unsigned subtraction from wrapping: with 3 batches the
    // search reaches 0, with 20 it stops at 12.
    const std::size_t first = used_ - std::min(used_, LookBack);
    while (end > first && !Accepts(batches_[end - 1], texture, clip)) --end;
    if (end == first) return nullptr;
    // Only the nearest match is tried. An older one would have to pass these same batches and
    // more, so it would be blocked as well.
    for (std::size_t later = end; later < used_; ++later) {
        if (Touches(batches_[later], bounds)) return nullptr;
    }
    return &batches_[end - 1];
}

Batch& DrawList::BatchFor(const Texture* texture, const Box& bounds, const std::optional<Box>& clip) {
    Batch* batch = FindOpenBatch(texture, bounds, clip);
    if (!batch) {
        if (used_ == batches_.size()) batches_.emplace_back();
        batch = &batches_[used_++];
        batch->texture = texture;
        batch->vertices.clear();
        batch->indices.clear();
        batch->shapes.clear();
        batch->bounds = bounds;
        batch->clip = clip;
    }
    batch->shapes.push_back(bounds);
    batch->bounds = batch->bounds.Joined(bounds);
    return *batch;
}

void DrawList::Add(const Texture* texture, std::span<const Corner> polygon, const Box& bounds,
                   const std::optional<Box>& clip) {
    Batch& batch = BatchFor(texture, bounds, clip);
    const bool borrowsWhite = batch.texture != texture;
    const auto first = static_cast<int>(batch.vertices.size());
    // The batch is kept as an index, since batches_ may move its contents when it grows.
    items_.push_back({static_cast<std::uint32_t>(&batch - batches_.data()), static_cast<std::uint32_t>(first),
                      static_cast<std::uint32_t>(polygon.size()), bounds});
    for (const Corner& corner : polygon) {
        batch.vertices.push_back(
            {corner.position, Pixel::From(corner.color), borrowsWhite ? *batch.texture->whiteSpot : corner.uv});
    }
    // A fan around the first corner, which works because the polygon is convex: four corners from
    // 10 on give 10, 11, 12 and 10, 12, 13.
    for (int last = first + 2; last < static_cast<int>(batch.vertices.size()); ++last) {
        for (const int index : {first, last - 1, last}) batch.indices.push_back(index);
    }
}

// The corner count stays the same, so the indices remain valid. The batch's bounds can only grow,
// as the old box is not taken out.
void DrawList::Replace(std::size_t item, std::span<const Vertex> corners, const Box& bounds) {
    DrawItem& replaced = items_[item];
    Batch& batch = batches_[replaced.batch];
    std::ranges::copy(corners.first(replaced.vertexCount), batch.vertices.begin() + replaced.firstVertex);
    replaced.bounds = bounds;
    batch.bounds = batch.bounds.Joined(bounds);
}

DrawStats DrawList::Stats() const {
    constexpr std::size_t IndicesPerQuad = 6;
    std::size_t indices = 0;
    for (const Batch& batch : Batches()) indices += batch.indices.size();
    // The division rounds down over the whole list, so a lone triangle counts as no quad.
    return {static_cast<int>(used_), static_cast<int>(indices / IndicesPerQuad)};
}
