/// The life of a building on the grid: dropped from the shop or lifted, moved, mirrored, then confirmed or cancelled,
/// and made again from the save when the farm starts.
#pragma once

#include "farm/world/PlacementGrid.h"

struct MessagerDragItem;
struct ShopData;

class GridBuildingSystem : public PlacementGrid {
public:
    static inline Handle<GridBuildingSystem> instance;

    void BeginMove(Building& building) override;
    void MoveBuilding(Building& building) override;
    void EndDragMove(Building& building) override;
    /// Paints the preview under the moving building.
    void CheckPlacement();
    /// What the moving building will be bought as; none when it is the player's already.
    const ShopData* ItemBeingBought() const { return itemShop_; }
    /// Enters the building into the save as the item being bought, if its cells are free, and destroys its object.
    void SetObjectInMap(Building& building);

private:
    void Created() override;
    void Enabled() override;
    void FirstFrame() override;

    void OnDragItemHandle(const MessagerDragItem& message);
    void OnUIMoveOkayHandle();
    void OnUIMoveRotateHandle();
    void OnUIMoveCancelHandle();

    void Purchase(Building& building);
    /// Destroys a new building, and returns a moved one to where it stood.
    void UndoMove();
    void EndMove();
    void LeaveMoveMode();

    void LoadMap();
    void Restore(int id);

    /// What the moving building will be bought as; none when it is the player's already. The item and not its row,
    /// because the shop fills its rows with other items.
    ShopData* itemShop_ = nullptr;
    Vec2 prevPos_;
};
