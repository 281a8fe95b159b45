/// The base of what the player can buy and place: its id in the save, and the calls through which the layout and its
/// countdown reach it. The object also carries a `Building`.
#pragma once

#include "framework/GameComponent.h"
#include "framework/SaveIdentity.h"
#include "framework/events/Messages.h"

class Sprite;

class BaseBuilding : public GameComponent, public SaveIdentity {
public:
    /// From 1; 0 while a new building waits to be confirmed.
    int idBuilding = 0;
    /// The product that it is working on, if any.
    ProductData* data = nullptr;

    int SaveId() const final { return idBuilding; }

    /// It has just been bought and placed.
    virtual void SetNewID(int /*id*/) {}
    /// It has been made from the save, and is placed next.
    virtual void SetOldID(int /*id*/) {}
    /// A tick of its countdown.
    virtual void HandleEvent() {}
    /// It has been placed, and may sort its renderers.
    virtual void UpdateOrderLayer() {}

protected:
    /// The picture of `data` while it grows: the first for a third of its time, the last once it is ripe.
    const Sprite& GrowthStage(int secondsLeft) const;
};

/// A decoration: it has an id and nothing to do.
class DecorBuild : public BaseBuilding {
public:
    void SetNewID(int id) override { idBuilding = id; }
    void SetOldID(int id) override { idBuilding = id; }
};
