/*
 * Opens and locks areas by the save: `Init` reads the stored state and applies it to the area and
 * its obstacles, both at the start and right after a purchase. An area's number is its place in
 * the manager's list, so reordering that list would attach saved states to other areas.
 */
#include "farm/production/MapLockController.h"

#include "data/DataManager.h"
#include "data/ProductName.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "farm/production/GarbageController.h"
#include "farm/world/Building.h"
#include "farm/world/PlacementGrid.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/audio/SoundManager.h"

void MapLockController::Init(int id) {
    idMap_ = id;
    // The stored value is inverted: 0 means locked, and buying stores 1.
    const bool isLocked = !PlayerPrefSave::GetLockMap(id);
    box->SetEnabled(isLocked);
    lockLook->SetActive(isLocked);
    if (!isLocked) {
        PlacementGrid::Current().DeleteArea(building->area);
        PostEvent(EventID::OnUnLockMap, this);
    }
    // Empty slots are skipped but still counted, so the obstacles after them keep their save keys.
    for (std::size_t index = 0; index < garbageControllers.size(); ++index) {
        if (garbageControllers[index])
            garbageControllers[index]->Init(GarbageController::AreaKey(id, static_cast<int>(index)), isLocked);
    }
}

void MapLockController::CheckMapRequiment(const Action& onDone, const Action& onFail) const {
    for (const MapLockController* required : mapRequiments) {
        // Only the first locked requirement is reported. If the first is open and the next two are
        // locked, the second alone is highlighted. An empty list goes straight to `onDone`.
        if (!required->box->IsEnabled()) continue;
        if (onFail) onFail();
        if (auto* tappable = required->Owner().Find<MouseDownObject>()) tappable->OnHighlight();
        return;
    }
    if (onDone) onDone();
}

void MapLockController::OnExpandMapHandle(int id) {
    // Every area receives the event, so each compares the number with its own.
    if (id != idMap_) return;
    PlayerPrefSave::UnLockMap(id, 1);
    // Must follow the save, because `Init` reads the state back from it.
    Init(id);
    for (const char* tool : {ProductName::Shovel, ProductName::Saw, ProductName::Hammer}) {
        DataManager::ProductAsset()->SetBaseMaterial(tool, 1);
    }
    fxOpen->Play();
    SoundManager::Play(Sounds::Shine);
    AnalyticsManager::LogEvent("unlock_map", {{"name", Owner().name}, {"level", PlayerPrefSave::Level()}});
}

void MapLockManager::FirstFrame() {
    constexpr float StartDelay = 0.5f;
    CallAfter(StartDelay, &MapLockManager::FillData);
}

void MapLockManager::FillData() {
    int id = 0;
    for (MapLockController* area : mapLockControllers) area->Init(id++);
}
