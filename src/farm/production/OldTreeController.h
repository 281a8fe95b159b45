/// A fruit tree or a flower bed, which bears again after each harvest. One that has a wilted form wilts after a few
/// harvests, and can then be felled.
#pragma once

#include "farm/world/BaseBuilding.h"
#include "farm/world/Tap.h"

class Animator;
class Building;
class CountDownTime;
class SpriteRenderer;

class OldTreeController : public BaseBuilding {
public:
    std::string nameProduct;
    /// Shows the product's growth stages.
    Handle<SpriteRenderer> plant;
    /// The living form.
    Handle<Object> tree;
    /// Optional, and inactive at first.
    Handle<Object> objWilted;
    /// Plays the felling; there is one wherever there is a wilted form.
    Handle<Animator> anim;
    Handle<Collider> box;
    Handle<Building> building;
    Handle<CountDownTime> countDownTime;
    Squash squash;

    void SetNewID(int id) override { SetOldID(id); }
    void SetOldID(int id) override;
    void HandleEvent() override;

    void Hartvest();
    void WiltedTree();
    /// Fells the tree, for a plank and one of `yield`.
    void HandleDestroyObject(ProductData& yield);
    void RandomMaterial();

    void PointerDown() override { tap_.Press(); }
    void PointerUp() override;
    void TriggerBegin(Collider& other) override;

private:
    void Enabled() override { Listen(EventID::OnSpeedUp, &OldTreeController::OnSpeedUpHandle); }
    void OnSpeedUpHandle(const MessagerCountDown& message);

    void Collect();
    void GrowOrWilt();
    Routine Fall(ProductData* yield);
    std::string HarvestCountKey() const { return "countHarvest" + std::to_string(idBuilding); }
    bool IsSpent() const;

    TapRule tap_;
    bool isHarvest_ = false;
};
