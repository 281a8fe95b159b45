/// The areas of the map that are bought one after another. An open one frees its cells and wakes its obstacles.
#pragma once

#include "farm/world/MouseDownObject.h"

class Building;
class GarbageController;

class MapLockController : public GameComponent, public LockedArea {
public:
    /// Its footprint is the area.
    Handle<Building> building;
    /// Enabled while the area is locked.
    Handle<Collider> box;
    /// The sign and the ropes, which go when it opens.
    Handle<Object> lockLook;
    /// Played when it is bought.
    Handle<ParticleSystem> fxOpen;
    std::vector<Handle<MapLockController>> mapRequiments;
    /// An obstacle's place in this list is part of its save key.
    std::vector<Handle<GarbageController>> garbageControllers;

    /// Applies what the save holds for the area of this number.
    void Init(int id);

    int MapId() const override { return idMap_; }
    /// A refusal also points the camera at the first required area that is still locked.
    void CheckMapRequiment(const Action& onDone, const Action& onFail) const override;

private:
    void Enabled() override { Listen(EventID::OnExpandMap, &MapLockController::OnExpandMapHandle); }
    void OnExpandMapHandle(int id);

    int idMap_ = -1;
};

/// Numbers the areas, and starts them before the saved buildings need their cells.
class MapLockManager : public Component {
public:
    std::vector<Handle<MapLockController>> mapLockControllers;

private:
    void FirstFrame() override;
    void FillData();
};
