/*
 * Stores tiles by cell and draws them through the grid found at or above the owner. Setting a tile
 * also widens two boxes, one of cells and one of picture sizes, from which the bounds are worked
 * out without visiting the tiles.
 */
#include "engine/render/Tilemap.h"

#include "engine/render/Painter.h"

Tile Tilemap::GetTile(Vec2i cell) const {
    const auto found = tiles_.find(cell);
    return found == tiles_.end() ? Tile{} : found->second;
}

void Tilemap::SetTile(Vec2i cell, const Tile& tile) {
    if (tile == Tile{}) {
        tiles_.erase(cell);
        return;
    }
    const Box frame = tile.sprite.Frame();
    const Box cellBox{cell, cell};
    // Starts over from an empty map. Erasing a tile does not shrink this box, so it may hold more
    // cells than are in use.
    cells_ = tiles_.empty() ? cellBox : cells_.Joined(cellBox);
    reach_ = reach_.Joined({frame.min / ArtUnitsPerWorldUnit, frame.max / ArtUnitsPerWorldUnit});
    tiles_[cell] = tile;
}

std::vector<Tile> Tilemap::GetTiles(const CellArea& area) const {
    std::vector<Tile> tiles;
    for (const Vec2i& cell : area.Cells()) tiles.push_back(GetTile(cell));
    return tiles;
}

void Tilemap::SetTiles(const CellArea& area, const std::vector<Tile>& tiles) {
    const std::vector<Vec2i> cells = area.Cells();
    if (cells.size() != tiles.size()) Fail("{} tiles cannot fill a block of {} cells", tiles.size(), cells.size());
    for (std::size_t index = 0; index < cells.size(); ++index) SetTile(cells[index], tiles[index]);
}

void Tilemap::FillTiles(const CellArea& area, const Tile& tile) {
    for (const Vec2i& cell : area.Cells()) SetTile(cell, tile);
}

const Grid& Tilemap::FindGrid() const {
    const Grid* grid = Owner().FindAbove<Grid>();
    if (!grid) Fail("the tilemap {} needs a Grid on its object or above it", Owner().Path());
    return *grid;
}

Box Tilemap::MeasureBounds() const {
    const Grid& grid = FindGrid();
    // The columns are the steps of one cell along x and y, so this spans the front corners alone;
    // the reach then adds the pictures around them.
    const Box corners = Affine{grid.CellToLocal({1, 0}), grid.CellToLocal({0, 1}), {}}.Bounds(cells_);
    return grid.Owner().ToWorld().Bounds({corners.min + reach_.min, corners.max + reach_.max});
}

void Tilemap::Draw(Painter& painter) {
    const Grid& grid = FindGrid();
    Affine toWorld = grid.Owner().ToWorld() * Affine::From({}, 0, Vec2{1 / ArtUnitsPerWorldUnit});
    // The map's order puts (0, 1) before (1, 0), and that before (0, 0), so nearer tiles cover
    // farther ones.
    for (const auto& [cell, tile] : tiles_) {
        toWorld.origin = grid.CellToWorld(cell);
        painter.DrawSprite(tile.sprite, toWorld, tile.color * color);
    }
}
