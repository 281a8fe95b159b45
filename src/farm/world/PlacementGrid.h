/// Which cells are free to build on, and the preview of a footprint. It is all that a `Building` knows of the farm's
/// `GridBuildingSystem`.
#pragma once

#include "engine/render/Tilemap.h"
#include "framework/GameComponent.h"

class Building;

/// On `mainmap` white is free and green is taken. On `tempmap` green fits and red does not.
enum class TileType { Empty, White, Green, Red };

class PlacementGrid : public GameComponent {
public:
    Handle<Grid> grid;
    /// The occupancy of the cells. One without a tile is not free.
    Handle<Tilemap> mainmap;
    /// The preview.
    Handle<Tilemap> tempmap;
    /// The one building that is being placed or moved.
    Handle<Building> buildingMove;

    /// Throws outside the farm.
    static PlacementGrid& Current() { return *current_; }
    /// None outside the farm.
    static Building* TempBuilding() { return current_ ? current_->buildingMove.Get() : nullptr; }

    static std::vector<Tile> GetTilesBlock(const CellArea& area, const Tilemap& tilemap);
    static void SetTilesBlock(const CellArea& area, TileType type, Tilemap& tilemap);
    static void FillTiles(std::vector<Tile>& arr, TileType type);

    bool CanTakeArea(const CellArea& area) const;
    /// Also ends the preview.
    void TakeArea(const CellArea& area);
    /// Makes the cells free.
    void DeleteArea(const CellArea& area) { SetTilesBlock(area, TileType::White, *mainmap); }
    /// Ends the preview.
    void ClearArea() { SetTilesBlock(prevArea_, TileType::Empty, *tempmap); }
    /// The centre of the cell in the world.
    Vec2 GetPosCell(int areaX, int areaY) const { return grid->CellToWorld(Vec2{areaX, areaY} + 0.5f); }

    /// Starts the move of a building that stands on the farm. A move that is under way is cancelled first.
    virtual void BeginMove(Building& building) = 0;
    /// Snaps the building to the cell under the pointer.
    virtual void MoveBuilding(Building& building) = 0;
    virtual void EndDragMove(Building& building) = 0;

protected:
    // An override of either calls the base first.
    void Created() override { current_ = this; }
    void Enabled() override;

    /// Replaces the preview.
    void Preview(const CellArea& area);

private:
    static inline Handle<PlacementGrid> current_;
    CellArea prevArea_;
};

/// A debugging aid: writes the cell that it stands on to the console.
class TestUnlockMap : public Component {
public:
    CellArea area;

private:
    void FirstFrame() override;
};
