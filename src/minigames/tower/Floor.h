/// One floor of the tower: it takes in the hero that is dragged over it, and keeps the queue of its foes. Its object
/// has the trigger that senses the hero; the solid block that stacks on the floor below is its parent.
#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "minigames/tower/TowerInterfaces.h"

class Enemy;

enum class FloorWhere { Top = 0, Middle = 1 };

class Floor : public Component, public IFloor {
public:
    static constexpr const char* Tag = "Floor";
    static constexpr const char* RoofName = "main_mai";

    /// Fought in this order.
    std::vector<Handle<Enemy>> enemies;
    /// The highlight while the hero is held over the floor.
    Handle<Object> select;
    /// The effect of breaking away.
    Handle<Object> rubble;

    /// Removes a beaten foe; the tower's last wins the level.
    void DestroyEnemy(Enemy& enemy);

    std::optional<Vec2> TakeHero() override;
    void BreakAway() override;

    void TriggerBegin(Collider& other) override;
    void TriggerStay(Collider& other) override { OfferRootPos(other); }
    void TriggerEnd(Collider& other) override;

private:
    void FirstFrame() override;
    void PhysicsStep() override;

    Object& Block() const { return *Owner().Parent(); }
    void FindRootPos();
    void OfferRootPos(const Collider& visitor) const;
    static void MarkEmptyFloors();

    /// The first foe's checkpoint. It is kept in the floor's own frame, since floors come down.
    Vec2 rootPos_;
    FloorWhere floorWhere_ = FloorWhere::Top;
};
