/// A crop plot: it is sown for coins, grows on its countdown through three pictures, and is harvested into the silo.
#pragma once

#include "farm/world/BaseBuilding.h"
#include "farm/world/Tap.h"

class Animator;
class CountDownTime;
class ObjFollow;
class SpriteRenderer;

class LandController : public BaseBuilding {
public:
    static constexpr std::string_view Tag = "LandUmbrella";
    /// The id of the plot that the tutorial points at.
    static constexpr int TutorialPlot = 1;

    /// Sways the crop.
    Handle<Animator> anim;
    Handle<SpriteRenderer> plant;
    Handle<CountDownTime> countDownTime;
    Squash squash;

    void SetNewID(int id) override;
    void SetOldID(int id) override;
    void HandleEvent() override;

    /// Does nothing unless the plot is empty.
    void Planting(ProductData& crop);
    /// Does nothing unless the crop is ripe.
    void Harvest();

    void OnBecameVisible() { Log::Info("=> OnBecameVisible{}", Owner().name); }
    void OnBecameInvisible() { Log::Info("=> OnBecameInvisible{}", Owner().name); }

    void PointerDown() override { tap_.Press(); }
    void PointerUp() override;
    void TriggerBegin(Collider& other) override;

private:
    void Enabled() override;
    void FirstFrame() override;
    void OnSpeedUpHandle(const MessagerCountDown& message);
    void OnViewCamTutorialHandle();

    /// Empty without a crop.
    std::string KeyId() const;
    bool IsPlaced() const;
    /// The tutorial's first step is about this plot.
    bool IsLesson() const;
    void ShowStage(const Sprite& stage);
    void Collect();

    TapRule tap_;
    /// The icon that last touched the plot.
    Handle<ObjFollow> objFollow_;
    bool isHarvest_ = false;
};
