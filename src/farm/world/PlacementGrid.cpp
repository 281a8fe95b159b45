/*
 * Stores occupancy as tiles and answers questions about it by comparing them with a small table of
 * known tiles. `Preview` copies a footprint from `mainmap`, recolours the copy and lays it on
 * `tempmap`; `prevArea_` remembers where, so that `ClearArea` can blank it again. `TakeArea` ends
 * the preview and marks the cells, and does not itself check that they were free.
 */
#include "farm/world/PlacementGrid.h"

#include "framework/PerRun.h"

namespace {

constexpr float OverlayAlpha = 0.65f;

PerRun<std::map<TileType, Tile>> tileBases;

// The table is filled on first use, and `at` throws for a type that is missing from it, so a new
// `TileType` needs an entry here.
const Tile& TileOf(TileType type) {
    if (tileBases->empty()) {
        *tileBases = {{TileType::Empty, {}},
                      {TileType::White, {.sprite = Sprite::Named("farm/ground/tile_white")}},
                      {TileType::Green, {.sprite = Sprite::Named("farm/ground/tile_green")}},
                      {TileType::Red, {.sprite = Sprite::Named("farm/ground/tile_red")}}};
    }
    return tileBases->at(type);
}

bool IsFree(const Tile& tile) { return tile == TileOf(TileType::White); }

}  // namespace

void PlacementGrid::Enabled() {
    static PerRun<bool> hasBeenEnabled;
    // `exchange` returns the old value, so the first enabling in a run is silent and later ones
    // log.
    if (std::exchange(*hasBeenEnabled, true)) Log::Info("=====> catch GridBuildingSystem");
}

std::vector<Tile> PlacementGrid::GetTilesBlock(const CellArea& area, const Tilemap& tilemap) {
    return tilemap.GetTiles(area);
}

void PlacementGrid::SetTilesBlock(const CellArea& area, TileType type, Tilemap& tilemap) {
    tilemap.FillTiles(area, TileOf(type));
}

void PlacementGrid::FillTiles(std::vector<Tile>& arr, TileType type) { std::ranges::fill(arr, TileOf(type)); }

bool PlacementGrid::CanTakeArea(const CellArea& area) const {
    return std::ranges::all_of(GetTilesBlock(area, *mainmap), IsFree);
}

void PlacementGrid::TakeArea(const CellArea& area) {
    ClearArea();
    SetTilesBlock(area, TileType::Green, *mainmap);
}

void PlacementGrid::Preview(const CellArea& area) {
    // Must run before `prevArea_` is overwritten, or the old footprint would stay on the map.
    ClearArea();
    std::vector<Tile> tiles = GetTilesBlock(area, *mainmap);
    // Works on a copy, so occupancy is untouched. White, green and empty cells become green, red
    // and red.
    for (Tile& tile : tiles) tile = TileOf(IsFree(tile) ? TileType::Green : TileType::Red);
    tempmap->SetTiles(area, tiles);
    prevArea_ = area;

    // Under the building, its own picture could hide the very cells that are in the way.
    const bool fits = CanTakeArea(area);
    tempmap->sortingLayer = fits ? SortingLayer::Middle : SortingLayer::Foreground;
    tempmap->color.a = fits ? 1 : OverlayAlpha;
}

void TestUnlockMap::FirstFrame() {
    const Vec2i cell = PlacementGrid::Current().grid->WorldToCell(Owner().Position());
    Log::Info("=> Area: ({}, {}, 0)", cell.x, cell.y);
}
