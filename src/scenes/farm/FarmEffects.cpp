/*
 * Describes the farm's short effects as templates and hands them to the `EffectManager`. The
 * planting, harvest and material effects show an icon with an animator among their particles, and
 * reach it through `FxPool`. The move marker is a button in the world, and the remaining effects
 * are plain bursts of particle systems that send their object back to the pool. The small settings
 * functions are shared, so a change to one of them shows in every effect that uses it.
 */
#include "scenes/farm/FarmEffects.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "farm/world/EffectManager.h"
#include "farm/world/FxPool.h"
#include "farm/world/UIUpMove.h"
#include "framework/pool/ObjectPool.h"
#include "scenes/theme/Effects.h"
#include "scenes/theme/Theme.h"

namespace {

/// From the front corner of a plot, where its effects are placed, to its middle.
constexpr Vec2 PlotCentre{0, 0.75f};
constexpr float BurstSeconds = 0.1f;

// Takes the settings by value, so a caller can pass a temporary, or an entry of a list that has to
// stay as it is.
ParticleSystem& AddParticles(Object& parent, ParticleSettings settings, Vec2 at = {}) {
    ParticleSystem& system = parent.AddChild("particle", at).Add<ParticleSystem>(std::move(settings));
    system.sortingLayer = SortingLayer::Foreground;
    return system;
}

/// A few of something, thrown up to fall again.
ParticleSettings Toss(std::string_view sprite, int count, float size) {
    ParticleSettings settings = Effects::Debris(sprite);
    settings.burst = count;
    // Sizes vary about the one asked for: 0.5 gives 0.4 to 0.55.
    settings.size = {size * 0.8f, size * 1.1f};
    settings.rotation = {-25, 25};
    settings.spin = {-120, 120};
    settings.sizeOverLife = {0.4f, 1, 1, 0.8f};
    return settings;
}

// Changes the burst count alone, on a copy; the rest of the preset stays as it was.
ParticleSettings Few(ParticleSettings settings, int count) {
    settings.burst = count;
    return settings;
}

// A single ring that swells from a tenth of `size` to all of it while it fades out: with 2.6 it
// starts at 0.26.
ParticleSettings Ring(float size) {
    return {.sprites = {Sprite::Named("fx/ring")},
            .duration = BurstSeconds,
            .burst = 1,
            .lifetime = {0.4f},
            .speed = {0},
            .size = {size},
            .sizeOverLife = {0.1f, 0.75f, 1},
            .alphaOverLife = {1, 0.7f, 0}};
}

// Leaves the sprites unset. At 24 a second for 0.3 seconds, it lets about seven pieces go.
ParticleSettings SeedShower() {
    return {.duration = 0.3f,
            .rate = 24,
            .spawnBox = {1.2f, 0.3f},
            .lifetime = {0.35f, 0.45f},
            .speed = {0.5f, 1.2f},
            .direction = 270,
            .spread = 40,
            .gravity = 8,
            .size = {0.26f, 0.36f},
            .rotation = {0, 360},
            .spin = {-240, 240}};
}

FxPool& AddIcon(Object& root, const std::string& animator) {
    FxPool& effect = root.Add<FxPool>();
    effect.sprite = root.AddChild("sprite", PlotCentre).Add<SpriteRenderer>(Sprite{}, 1);
    effect.sprite->sortingLayer = SortingLayer::Foreground;
    // Sits on the picture's own object and not on the root, which also carries the particle
    // systems.
    effect.anim = effect.sprite->Owner().Add<Animator>(animator);
    return effect;
}

void BuildPlanting(Object& root) {
    // Starts 0.9 above the middle of the plot, so that the seeds have some way to fall.
    AddIcon(root, "animators/icon_put_in").particle = AddParticles(root, SeedShower(), PlotCentre + Vec2{0, 0.9f});
}

void BuildHarvest(Object& root) {
    AddIcon(root, "animators/icon_collect").particle = AddParticles(root, Toss("fx/leaf", 4, 0.5f), PlotCentre);
    AddParticles(root, Few(Effects::Debris("fx/leaf"), 6), PlotCentre);
    AddParticles(root, Few(Effects::Sparkles(), 5), PlotCentre);
}

void BuildMaterial(Object& root) {
    // Moves the icon from the plot's middle at (0, 0.75) to (0.6, 1.15), up and to the side of the
    // ring's centre.
    AddIcon(root, "animators/icon_collect").sprite->Owner().SetLocalPosition(PlotCentre + Vec2{0.6f, 0.4f});
    AddParticles(root, Ring(2.2f), PlotCentre);
    AddParticles(root, Effects::Sparkles(), PlotCentre);
}

/// Systems that play together. The copy returns to the pool when the first has ended, so that one must last longest.
Template Burst(std::string name, std::vector<ParticleSettings> layers) {
    return {std::move(name), [layers = std::move(layers)](Object& root) {
                // Each instance gets copies, because the template keeps its list for the next one.
                for (const ParticleSettings& settings : layers) AddParticles(root, settings);
                // The list needs at least one entry, as the result of this search is used at once.
                root.FindBelow<ParticleSystem>()->stopped.Connect(&root, [&root] { ObjectPool::Recycle(root); });
            }};
}

void BuildMoveMarker(Object& root) {
    using namespace Theme;
    UIUpMove& marker = root.Add<UIUpMove>();
    // Below the screen's canvas, so that panels cover it.
    Object& canvas = root.AddChild("Canvas").Add<Canvas>(Canvas::Space::World, -1).Owner();
    Object& bubble =
        PictureButton(canvas, On<&UIUpMove::EventStartMove>(marker), "ui/bubble", At({0, 200}, {150, 150})).Owner();
    Icon(bubble, "Tail", "ui/bubble_tail", At(Anchor::Bottom, {0, -8}, Sprite::Named("ui/bubble_tail").Size()));
    // A margin of 18 on each side leaves the icon 114 of the bubble's 150.
    Icon(bubble, "Icon", "ui/icons/move", Filling(Margins::All(18))).color = Palette::Gold;
}

}  // namespace

void AddFarmEffects(Object& scene) {
    using namespace Effects;
    EffectManager& effects = scene.AddChild("EffectManager").Add<EffectManager>();
    effects.prPanting = {"prPanting", BuildPlanting};
    effects.prHarvest = {"prHarvest", BuildHarvest};
    effects.prMaterial = {"prMaterial", BuildMaterial};
    effects.particleCollect = Burst("particleCollect", {Few(Debris("fx/leaf"), 5), Ring(1.4f)});
    effects.prCoinCrop = Burst("prCoinCrop", {Toss("fx/coin", 4, 0.42f)});
    effects.prPutDiamond = Burst("prPutDiamond", {Sparkles(), Toss("fx/diamond", 6, 0.5f), Ring(2.6f)});
    effects.prFxDestroy = Burst("prFxDestroy", {Debris("fx/chip"), Debris("fx/leaf"), Dust()});
    effects.uiUpMove = {"UIUpMove", BuildMoveMarker};
}
