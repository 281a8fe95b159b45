#include "scenes/farm/Plots.h"

#include "engine/animation/Animator.h"
#include "engine/render/VisibilityWatcher.h"
#include "farm/production/CountDownTime.h"
#include "farm/production/LandController.h"
#include "scenes/farm/Placeable.h"

namespace {

constexpr Vec2i PlotSize{2, 2};

/// A little smaller than the footprint, so that an icon that comes in over a corner meets this plot alone.
Shape PlotShape(Vec2 centre) {
    constexpr float Share = 0.92f;
    Shape shape = FootprintShape(PlotSize);
    for (Vec2& corner : shape.points) corner = Lerp(centre, corner, Share);
    return shape;
}

void BuildLand(Object& root) {
    const Vec2 centre = CellCorner(PlotSize) / 2.f;
    const Placeable placeable = BuildPlaceable(root, PlotSize);
    placeable.collider.shape = PlotShape(centre);
    root.tag = LandController::Tag;

    auto& land = root.Add<LandController>();
    land.countDownTime = CountDownTime::AddTo(land, &LandController::HandleEvent);
    land.squash = {.childScale = placeable.childScale, .vtScale = {0.92f, 0.9f}};

    auto& watcher = placeable.AddSprite("soil", Sprite::Named("farm/crops/plot")).Owner().Add<VisibilityWatcher>();
    watcher.becameVisible.Connect(&land, &LandController::OnBecameVisible);
    watcher.becameInvisible.Connect(&land, &LandController::OnBecameInvisible);

    // The crop sways about the centre of the plot, and springs up from there.
    Object& sway = placeable.childScale.AddChild("anim", centre);
    land.anim = sway.Add<Animator>("animators/crop_sway");
    land.anim->SetEnabled(false);
    land.plant = placeable.AddSprite("plant");
    land.plant->Owner().SetParent(&sway.AddChild("sprout"));
    land.plant->Owner().SetLocalPosition(-centre);
}

}  // namespace

Template LandTemplate() { return {"Land", BuildLand}; }
