/*
 * Builds the scene around a level's puzzle. AddStage puts a hazed backdrop on the root and a
 * scaled stage beside it, then adds the land with its optional river and pit, the home at the
 * finish, and the scenery that the level lists. Drawing and collision are laid separately: AddLand
 * draws the strips of turf and lane, while the invisible floor under them is paved by AddTerrain.
 */
#include "scenes/minigames/farmrescue/Stage.h"

#include "engine/animation/Rig.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/farmrescue/MG3_WaterSurface.h"
#include "scenes/minigames/Props.h"

namespace FarmRescue {
namespace {

/// What the widest screen sees between the start and the finish.
constexpr float LeftEdge = -12;
constexpr float RightEdge = 20;
constexpr float Horizon = 1.35f;
constexpr float WorldHorizon = (Horizon - HeroLift.y) * StageScale;
constexpr float TurfFront = -0.5f;
constexpr float RiverWidth = 4.4f;
constexpr float PitWidth = 2.2f;
constexpr float WaterLevel = -0.16f;
constexpr float CurrentSpeed = 0.3f;

/// What is farther back on the meadow is drawn first.
void Plant(Object& stage, const std::string& look, Vec2 at, float scale) {
    constexpr std::string_view RigPrefix = "rig:";
    Object& object = stage.AddChild("scenery", at);
    // A negative scale mirrors the plant sideways; the absolute value keeps it upright.
    object.SetLocalScale({scale, std::abs(scale)});
    object.depth = at.y;
    // Plants at y -0.5 or above but below 0 stand in front of the hero, at order 110. From 0 up
    // they go behind the land, at -30, and those below -0.5 get 15.
    const int order = at.y < TurfFront ? Order::Pit : at.y < 0 ? Order::Front : Order::Scenery;
    if (look.starts_with(RigPrefix)) {
        object.Add<Rig>(look.substr(RigPrefix.size()), order);
    } else {
        object.Add<SpriteRenderer>(Sprite::Named(look), order);
    }
}

void StrewFlowers(Object& stage, float left, float right) {
    static const std::vector<std::string> Sorts{"flowers_white", "tuft_1",  "flowers_yellow", "tuft_2",
                                                "flowers_pink",  "clovers", "tuft_3",         "flowers_violet"};
    // Seeded by the width, so a strip has the same flowers each time the level is built: -12 to 20
    // gives 3200. `right` must not be less than `left`, as a negative seed would not fit the
    // unsigned type.
    Random random(static_cast<std::uint64_t>(100 * (right - left)));
    for (float x = left + 0.6f; x < right - 0.6f; x += random.Float(0.35f, 0.9f))
        Plant(stage, "farm/ground/" + random.Pick(Sorts), {x, random.Float(0.45f, Horizon - 0.25f)}, 0.8f);
}

void AddLand(Object& stage, float left, float right) {
    const float middle = (left + right) / 2;
    AddGround(stage, left, right, TurfFront, Order::Ground);
    SpriteRenderer& lane = AddPicture(stage, "lane", "farmrescue/lane", {middle, 0}, Order::Ground - 1);
    Lengthen(lane, SpriteRenderer::Mode::Tiled, right - left);
    StrewFlowers(stage, left, right);
}

void AddRiver(Object& stage, float left) {
    Object& river = stage.AddChild("river", {left + RiverWidth / 2, 0});
    AddPicture(river, "bed", "farmrescue/river", {}, Order::River);
    for (const float side : {-1.f, 1.f}) {
        AddPicture(river, "bank", "farmrescue/bank", {side * RiverWidth / 2, 0}, Order::Ground + 1).flipX = side > 0;
        Plant(stage, "farm/ground/reeds", {river.LocalPosition().x + side * 1.95f, 0.55f}, 1.1f);
        Plant(stage, "farm/obstacles/bush", {river.LocalPosition().x + 0.3f + side * 0.4f, Horizon - 0.1f}, 0.7f);
    }
    Plant(stage, "farm/ground/lily", {left + 3, 0.55f}, 0.9f);

    SpriteRenderer& strip = AddPicture(river, "water", "farmrescue/water", {0, WaterLevel}, Order::Water);
    const Vec2 tile = strip.sprite.Size() / ArtUnitsPerWorldUnit;
    // One extra tile on each side lets the strip drift by up to a tile's width, its repeat length,
    // without baring the river at an end.
    Spread(strip, SpriteRenderer::Mode::Tiled, {RiverWidth + 2 * tile.x, tile.y});
    auto& surface = river.Add<MG3_WaterSurface>();
    surface.tfMove = strip.Owner();
    surface.speed = CurrentSpeed;
    surface.repeat = tile.x;
}

void AddTerrain(Object& stage, const Json& level) {
    float left = LeftEdge;
    if (level.Has("river")) {
        const float bank = level["river"].Float();
        AddLand(stage, left, bank);
        AddRiver(stage, bank);
        // Land and floor both resume at the far bank, so with a river at 2 the solid floor starts
        // at 6.4 and there is none to the left of it.
        left = bank + RiverWidth;
    }
    AddLand(stage, left, RightEdge);

    Object& floor = stage.AddChild("floor");
    const auto pave = [&floor](float from, float to) {
        // The slab is 1 thick and centred at -0.55, which puts its top at -0.05, just under the
        // lane.
        AddSolid(floor, Shape::Rectangle({to - from, 1}, {(from + to) / 2, -0.55f}));
    };
    if (level.Has("pit")) {
        const float pit = level["pit"].Float();
        AddPicture(stage, "pit", "farmrescue/pit", {pit, 0}, Order::Pit);
        // Leaves a gap for what falls: a pit at 5 ends the floor at 3.9 and resumes it at 6.1. The
        // pit's near edge has to lie to the right of `left`, or this slab would have no positive
        // width.
        pave(left, pit - PitWidth / 2);
        left = pit + PitWidth / 2;
    }
    pave(left, RightEdge);
}

/// Pales the distance, so that the puzzle stands out.
void AddHaze(Object& backdrop) {
    SpriteRenderer& haze = AddPicture(backdrop, "haze", "farmrescue/haze", {0, WorldHorizon}, 0);
    haze.sortingLayer = SortingLayer::Background;
    // Stretches the haze to 50 world units, which from the centre reaches the 25 of the stage's
    // right edge.
    haze.Owner().SetLocalScale({2 * RightEdge * StageScale * ArtUnitsPerWorldUnit / haze.sprite.Size().x, 1});
}

void AddHome(Object& stage) {
    AddPicture(stage, "arch", "farmrescue/arch", Finish, Order::Frame);
    Plant(stage, "farmrescue/barn", Finish + Vec2{3.7f, 0.6f}, 1.15f);
    Plant(stage, "rig:chicken", Finish + Vec2{1.75f, 0.42f}, 0.8f);
}

}  // namespace

Object& AddStage(Object& root, const Json& level) {
    AddHaze(AddBackdrop(root, WorldHorizon));
    // Lowered by the scaled lift, 2.125, so that an object floating 1.7 stage units above the lane
    // is at y 0 of the root.
    Object& stage = root.AddChild("stage", -HeroLift * StageScale);
    stage.SetLocalScale(StageScale);
    AddTerrain(stage, level);
    AddHome(stage);
    for (const Json& item : level.Items("scenery"))
        Plant(stage, item.At(0).Text(), {item.At(1).Float(), item.At(2).Float()}, item.At(3).Float());
    return stage;
}

}  // namespace FarmRescue
