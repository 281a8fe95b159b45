/// The delivery truck: it carries an order off the farm and brings back the reward, which a tap collects.
#pragma once

#include "framework/GameComponent.h"

class ParticleSystem;
class Rig;
class WaypointPath;
struct OrderData;

class CarController : public GameComponent {
public:
    // At rest, out with the goods, and back with the reward. Exactly one is shown.
    Handle<Rig> CarIdle;
    Handle<Rig> Cargoods;
    Handle<Rig> CarGold;
    /// Shown while the reward waits.
    Handle<Object> rewardMark;
    /// Lets a tap on the mark count as one on the truck.
    Handle<Collider> markCollider;
    /// Hidden while the reward waits.
    std::vector<Handle<Object>> objectBackDisble;
    Handle<ParticleSystem> particle;

    /// For the path's far end.
    void TruckGold();
    /// For the path's start, when the truck is back.
    void TruckGoldEnd();

    void PointerDown() override;
    void PointerUp() override;

private:
    void Enabled() override;
    void FirstFrame() override;
    void Update() override;

    void TruckGoods(const OrderData& orderData);
    void CarRceiveGold();
    void ShowOnly(const Rig& look);
    void ShowRewardWaiting(bool isWaiting);

    Handle<WaypointPath> path_;
    /// Whether the press under way began on the truck and not on a widget in front of it.
    bool isPressed_ = false;
};
