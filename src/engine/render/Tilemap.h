/// Tiles on the cells of the `Grid` of this object or of one above it. A disabled tilemap is invisible, but keeps its
/// tiles and answers for them.
#pragma once

#include <map>

#include "engine/base/Color.h"
#include "engine/render/Grid.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// Drawn with the sprite's pivot on the front corner of its cell. `Tile{}` is no tile.
struct Tile {
    Sprite sprite;
    Color color;

    bool operator==(const Tile&) const = default;
};

class Tilemap : public Renderer {
public:
    /// Multiplies the colour of every tile.
    Color color;

    Tile GetTile(Vec2i cell) const;
    void SetTile(Vec2i cell, const Tile& tile);
    /// In the order of `CellArea::Cells`.
    std::vector<Tile> GetTiles(const CellArea& area) const;
    /// Throws unless there is one tile for each cell.
    void SetTiles(const CellArea& area, const std::vector<Tile>& tiles);
    void FillTiles(const CellArea& area, const Tile& tile);
    void Clear() { tiles_.clear(); }

    void Draw(Painter& painter) override;

private:
    Box MeasureBounds() const override;
    struct BackToFront {
        bool operator()(Vec2i a, Vec2i b) const { return a.y != b.y ? a.y > b.y : a.x > b.x; }
    };

    const Grid& FindGrid() const;

    std::map<Vec2i, Tile, BackToFront> tiles_;
    Box cells_;  // Holds every cell with a tile.
    Box reach_;  // Holds every tile's picture, around its front corner.
};
