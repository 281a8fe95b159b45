/*
 * Carries one building at a time, `buildingMove`, from a shop drop or a lift to a confirmed or
 * undone place. `itemShop_` tells the two cases apart: while it is set, confirming buys the
 * building and undoing destroys it; otherwise confirming just stores the new place and undoing
 * returns it to `prevPos_`. Confirming and cancelling both finish in `EndMove`, which pans the
 * camera and closes the move mode. `LoadMap` builds the saved farm again through `Restore`, one id
 * at a time.
 */
#include "farm/world/GridBuildingSystem.h"

#include "data/DataManager.h"
#include "data/Tutorial.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "farm/world/AnimalDrag.h"
#include "farm/world/BaseBuilding.h"
#include "farm/world/Building.h"
#include "farm/world/CameraCue.h"
#include "farm/world/LayoutSave.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/audio/SoundManager.h"
#include "ui/shell/CoinManager.h"
#include "ui/shell/GameShell.h"
#include "ui/shell/Payment.h"
#include "ui/shell/UIToast.h"

namespace {

/// After the map's open areas have freed their cells.
constexpr float LoadMapDelay = 1;

// `idBuilding` picks the save entry, so the building must have its id by now. The mirror is kept
// as the sign of the x scale, which `Restore` hands back to `SetPositon`.
void StorePlace(const Building& building) {
    const Object& object = building.Owner();
    const int id = object.Get<BaseBuilding>().idBuilding;
    LayoutSave::SetPlace(id, {building.area.position, object.LocalScale().x});
    LayoutSave::SetPosition(id, object.Position());
}

}  // namespace

void GridBuildingSystem::Created() {
    PlacementGrid::Created();
    instance = this;
}

void GridBuildingSystem::Enabled() {
    PlacementGrid::Enabled();
    Listen(EventID::OnUIMoveOkay, &GridBuildingSystem::OnUIMoveOkayHandle);
    Listen(EventID::OnUIMoveRotate, &GridBuildingSystem::OnUIMoveRotateHandle);
    Listen(EventID::OnUIMoveCancel, &GridBuildingSystem::OnUIMoveCancelHandle);
    Listen(EventID::OnDragItem, &GridBuildingSystem::OnDragItemHandle);
}

void GridBuildingSystem::FirstFrame() {
    // The farm may last have been left in the middle of a move.
    if (TouchCamera::isMoveObject || GameShell::IsShowUiMove()) LeaveMoveMode();
    CallAfter(LoadMapDelay, &GridBuildingSystem::LoadMap);
}

void GridBuildingSystem::OnDragItemHandle(const MessagerDragItem& message) {
    if (message.typeObject != ObjectMouseDown::Building) return;
    // The earlier building is settled first, since `UndoMove` works on `buildingMove` and
    // `itemShop_`, which a new building is about to replace.
    if (buildingMove) {
        UndoMove();
        LeaveMoveMode();
    }
    Object& object = message.obj.Create(&Owner(), message.pos);
    // Animals are handed to `AnimalDrag` and do not become `buildingMove`, so rotate, okay and
    // cancel pass them by.
    if (message.shopData->typeShop == TypeShop::Animals) return object.Get<AnimalDrag>().FillData(message.shopData);
    itemShop_ = message.shopData;
    buildingMove = object.Get<Building>();
}

void GridBuildingSystem::BeginMove(Building& building) {
    if (buildingMove) UndoMove();
    buildingMove = building;
    prevPos_ = building.Owner().LocalPosition();
    TouchCamera::isMoveObject = true;
}

void GridBuildingSystem::MoveBuilding(Building& building) {
    buildingMove = building;
    // The trip through a cell snaps the building to the grid, so it moves in whole cells rather
    // than smoothly with the pointer.
    building.Owner().SetLocalPosition(grid->CellToLocal(grid->WorldToCell(PointerInWorld())));
    CheckPlacement();
}

void GridBuildingSystem::EndDragMove(Building& /*building*/) {
    CheckPlacement();
    PostEvent(EventID::OnShowUIMove, true);
}

void GridBuildingSystem::CheckPlacement() {
    buildingMove->area = buildingMove->Footprint();
    Preview(buildingMove->area);
}

void GridBuildingSystem::OnUIMoveRotateHandle() {
    if (!buildingMove) return;
    buildingMove->Rotate();
    CheckPlacement();
}

void GridBuildingSystem::OnUIMoveOkayHandle() {
    if (!buildingMove) return;
    Building& building = *buildingMove;
    if (!building.CanBePlaced()) {
        Log::Info("=> không để được");
        return UIToast::Show("Not enough space!");
    }
    // Checked before `Place`, so a refusal takes neither cells nor coins and leaves the move open.
    if (itemShop_ && !Payment::CanPayCoins(itemShop_->GetPrice())) return;

    building.Place();
    // Before `StorePlace`, because a new building gets the id it is saved under in here.
    if (itemShop_) Purchase(building);
    StorePlace(building);
    SoundManager::Play(Sounds::Shovel);
    EndMove();

    Tutorial::Advance(TutorialStep::BuildHenhouse, 3, 4);
    Tutorial::Advance(TutorialStep::BuildLand, 3, 4);
    Tutorial::Advance(TutorialStep::BuildFoodProcessor, 4, 5);
}

void GridBuildingSystem::Purchase(Building& building) {
    // Emptied at once, so from here on the building counts as the player's own, and a later
    // `UndoMove` returns it instead of destroying it.
    ShopData& item = *std::exchange(itemShop_, nullptr);
    Object& object = building.Owner();
    const int price = item.GetPrice();
    CoinManager::AddCoin(-price);
    CoinManager::AddExp(item.exp, &object);
    object.Get<BaseBuilding>().SetNewID(LayoutSave::Add(item.index));
    item.AddCountBuild(1);
    PostEvent(EventID::OnFxPutCoin, object.Position());
    AnalyticsManager::LogEvent("build_object",
                               {{"level", PlayerPrefSave::Level()}, {"build_name", item.name}, {"build_cost", price}});
}

// Unlike `Purchase`, this takes no coins, gives no experience and raises no build count;
// `itemShop_` stays set.
void GridBuildingSystem::SetObjectInMap(Building& building) {
    if (!itemShop_ || !building.CanBePlaced()) return;
    building.Place();
    building.Owner().Get<BaseBuilding>().SetNewID(LayoutSave::Add(itemShop_->index));
    StorePlace(building);
    building.Owner().Destroy();
}

void GridBuildingSystem::OnUIMoveCancelHandle() {
    if (!buildingMove) return;
    UndoMove();
    EndMove();
}

void GridBuildingSystem::UndoMove() {
    Building& building = *buildingMove;
    if (std::exchange(itemShop_, nullptr)) {
        building.Owner().SetActive(false);
        building.Owner().Destroy();
    } else {
        // Mirror and position go back first; the building then takes its cells again only if they
        // are free, and otherwise stands there unplaced.
        building.ResetRotate();
        building.Owner().SetLocalPosition(prevPos_);
        if (building.CanBePlaced()) building.Place();
    }
    ClearArea();
}

void GridBuildingSystem::EndMove() {
    CameraCue::PanTo(buildingMove->Owner().Position());
    LeaveMoveMode();
}

void GridBuildingSystem::LeaveMoveMode() {
    TouchCamera::isMoveObject = false;
    buildingMove = nullptr;
    PostEvent(EventID::OnShowUIMove, false);
}

void GridBuildingSystem::LoadMap() {
    // The starter layout has to be written before `Ids` is read, or a first game would start with
    // no buildings.
    if (PlayerPrefSave::FirstGame() == 0) LayoutSave::WriteFirstGame(*grid);
    Log::Info("Total Object: {}", PlayerPrefSave::TotalObject());
    for (const int id : LayoutSave::Ids()) Guarded([&] { Restore(id); });
}

void GridBuildingSystem::Restore(int id) {
    const int type = PlayerPrefSave::GetTypeObject(id);
    const ShopData* item = DataManager::ShopAsset()->At(type);
    // The save entry is left as it is; only this start goes without the building.
    if (!item || !item->templates || item->typeShop == TypeShop::Animals) {
        return Log::Warning("building {} is skipped: row {} of the shop table is not a building", id, type);
    }
    const LayoutSave::Place place = LayoutSave::GetPlace(id);
    Object& object = item->templates.Create(&Owner(), grid->CellToWorld(place.cell));
    Building& building = object.Get<Building>();
    building.LoadingFirst();
    object.Get<BaseBuilding>().SetOldID(id);
    building.SetPositon(place.cell, place.scaleX);
}
