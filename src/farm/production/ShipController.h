/// The harbor's ship: it takes an order's goods, sails, and comes home with the reward, which a tap collects. The
/// harbor counts the time between.
#pragma once

#include "farm/world/Tap.h"
#include "framework/GameComponent.h"

class ParticleSystem;
class Rig;
class WaypointPath;
struct OrderHarborData;

class ShipController : public GameComponent {
public:
    // The outbound and the inbound look; one is shown. The cargo and the reward are in their clips.
    Handle<Rig> objShipGo;
    Handle<Rig> objShipBack;
    /// Shown while the reward waits.
    Handle<Object> iconGiftReward;
    Handle<ParticleSystem> particle;
    /// Where a tap on the ship takes the camera.
    Handle<Object> harbor;
    Squash squash;

    /// From the loading of the goods until the reward is collected.
    bool isRun() const;
    /// The ship is home and its reward waits.
    bool isCompliteOrder() const;

    /// Shows the ship at the far end of its path.
    void Shiping();
    /// For the path's start, when the ship is home.
    void GiftReady();

    void PointerDown() override { tap_.Press(); }
    void PointerUp() override;

private:
    void Enabled() override;
    void FirstFrame() override;

    void OnShipStarHandle(const OrderHarborData& order);
    void ShipGo();
    void ShipBack();
    void ClaimGift();
    void ShipIdle();
    void ShowLook(Rig& look, std::string_view clip);
    /// Each ship keeps its own entries in the save.
    std::string Key(const char* prefix) const { return prefix + Owner().name; }

    Handle<WaypointPath> path_;
    TapRule tap_;
};
