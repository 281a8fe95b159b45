/*
 * Turns a level's Json into the scenery and colliders of a rescue level. AddStage hangs the land,
 * river, terrace, houses, beams and ornaments on one "place" object. AddSpan draws a picture
 * between two points and AddFacing tiles one over a box; neither adds a collider, so each builder
 * pairs them with AddFooting, AddSolid or AddSensor where something must be touched. Depth on
 * screen comes from the Order constants, not from the order of the calls.
 */
#include "scenes/minigames/rescue/Stage.h"

#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/rescue/Dangers.h"
#include "minigames/rescue/RescueTags.h"
#include "minigames/rescue/Stonework.h"
#include "scenes/minigames/Props.h"

namespace Rescue {

namespace {

using Mode = SpriteRenderer::Mode;

constexpr float LandReach = 14;
constexpr float LandBottom = -8;
constexpr float Horizon = GroundY + 0.35f;
constexpr float BeamThickness = 0.28f;
constexpr float WaterLevel = GroundY - 0.85f;
constexpr float DeckThickness = 0.15f;
constexpr Color RiverShade = Color::Hex(0x8a8078);
/// Sets an ornament back, so that it is not taken for an obstacle.
constexpr Color BackShade = Color::Hex(0xc4b8b8);

/// A plugged river is as deep as its block is tall; any other hides whatever sinks in it.
struct RiverSize {
    float width;
    float depth;
};
// Depth runs down from GroundY to the river bed: Narrow puts the bed at -4.6, Wide at -7. It must
// stay below 5, the distance from GroundY to LandBottom, or the bed's footing has no height left.
constexpr RiverSize Narrow{1.44f, 1.6f};
constexpr RiverSize Wide{2.4f, 4};

/// A picture laid from one point to another.
SpriteRenderer& AddSpan(Object& parent, const std::string& name, Vec2 from, Vec2 to, Mode mode, int order) {
    // The name also picks the sprite, so "water" loads rescue/water. From (0, 0) to (3, 4) the
    // picture is centred on (1.5, 2), made 5 long and turned along that slope.
    SpriteRenderer& span = AddPicture(parent, name, "rescue/" + name, (from + to) / 2.f, order);
    Lengthen(span, mode, Distance(from, to));
    span.Owner().SetLocalRotation(Heading(to - from));
    return span;
}

SpriteRenderer& AddFacing(Object& parent, const std::string& name, const Box& area, int order) {
    SpriteRenderer& facing = AddPicture(parent, name, "rescue/" + name, area.Centre(), order);
    Spread(facing, Mode::Tiled, area.Size());
    return facing;
}

// Collision without a picture. Land, river bed and terrace all come through here and so share the
// Ground tag; AddBeam does not set it.
void AddFooting(Object& parent, const Box& area) {
    Object& footing = parent.AddChild("footing", area.Centre());
    footing.tag = RescueTags::Ground;
    AddSolid(footing, Shape::Rectangle(area.Size()));
}

void AddLand(Object& place, float left, float right) {
    AddGround(place, left, right, GroundY, Order::Ground);
    AddFooting(place, {{left, LandBottom}, {right, GroundY}});
}

void AddBank(Object& parent, float x, float top, int order) {
    AddFacing(parent, "bank", {{x - 0.22f, LandBottom}, {x + 0.22f, top}}, order);
}

void AddWater(Object& place, const Box& gap) {
    const float middle = gap.Centre().x;
    AddFacing(place, "masonry", gap, Order::Ground).color = RiverShade;
    place.AddChild("pike", {middle, WaterLevel - 0.45f}).Add<Rig>("rescue_pike", Order::Water + 1);
    AddSpan(place, "water", {gap.min.x, WaterLevel}, {gap.max.x, WaterLevel}, Mode::Tiled, Order::Water).color.a =
        0.93f;
    // A bank is 0.44 wide and centred 0.16 outside the gap, so it reaches 0.06 over the water. One
    // order above the water, it hides where the tiled surface ends.
    for (const float x : {gap.min.x - 0.16f, gap.max.x + 0.16f}) AddBank(place, x, GroundY, Order::Water + 1);

    Object& deep = place.AddChild("deepWater", {middle, WaterLevel});
    // The sensor spans y from -5.05 to -4.05, so its top is 0.2 under the surface and skimming the
    // water does not touch it.
    AddSensor(deep, Shape::Rectangle({gap.Size().x, 1}, {0, -0.7f}));
    deep.Add<MNG2_Enemy>().khoiDen = AddPuff(deep, "khoiDen", {}, Color::Hex(0xbfe9ff)).Owner();
}

// The deck hangs below `at`, which puts its top level with the land on both sides. It starts as a
// sensor for every kind, and only the footbridge makes it solid here.
void AddBridge(Object& place, const Json& kind, Vec2 at, float width) {
    Object& bridge = place.AddChild("bridge", at);
    Collider& deck = AddSensor(bridge, Shape::Rectangle({width, DeckThickness}, {0, -DeckThickness / 2}));
    if (kind.Text() == "drawbridge") {
        bridge.Add<MNG2_CauLv4>().skeleton = bridge.Add<Rig>("rescue_drawbridge", Order::Foe + 1);
    } else if (kind.Text() == "plug") {
        bridge.Add<MNG2_CauLv16>().khoi = AddPuff(bridge, "khoi", {}, DustColor).Owner();
    } else if (kind.Text() == "footbridge") {
        deck.isTrigger = false;
        bridge.Add<Rig>("rescue_footbridge", Order::Foe + 1);
        AddStarBurst(bridge, "sparkle", {}).Owner().SetActive(true);
        // The finished bridge waits inactive with its burst already switched on, so activating the
        // bridge brings both. The outline is a sibling, not a child, or it would be hidden along
        // with the bridge.
        bridge.SetActive(false);
        place.AddChild("bridgeOutline", at).Add<Rig>("rescue_footbridge", Order::Foe).color.a = 0.45f;
    } else {
        kind.Reject("is not a bridge: write drawbridge, plug or footbridge");
    }
}

void AddLandAndRiver(Object& place, const Json& level) {
    if (!level.Has("river")) return AddLand(place, -LandReach, LandReach);
    const Json bridge = level["river"]["bridge"];
    const float x = level["river"]["x"].Float();
    // Every kind but a plug gets the wide river. A plug at x = 1 leaves a gap from 0.28 to 1.72.
    const RiverSize size = bridge.Text() == "plug" ? Narrow : Wide;
    const Box gap{{x - size.width / 2, LandBottom}, {x + size.width / 2, GroundY}};
    AddLand(place, -LandReach, gap.min.x);
    AddLand(place, gap.max.x, LandReach);
    // Closes the hole between the two pieces of land, so that whatever sinks has a floor to rest
    // on.
    AddFooting(place, {gap.min, {gap.max.x, GroundY - size.depth}});
    AddWater(place, gap);
    AddBridge(place, bridge, {x, GroundY}, size.width);
}

/// Raised ground from the left edge to `corner`.
void AddTerrace(Object& place, Vec2 corner) {
    const Box area{{-LandReach, GroundY}, corner};
    AddFacing(place, "masonry", area, Order::Furniture - 2);
    AddSpan(place, "post_stone", {corner.x - 0.15f, GroundY}, corner - Vec2{0.15f, 0}, Mode::Tiled,
            Order::Furniture - 1);
    AddSpan(place, "post_stone", {-LandReach, corner.y - 0.17f}, corner - Vec2{0, 0.17f}, Mode::Tiled, Order::Rope);
    AddFooting(place, area);
}

/// Only a picture, cut open: what holds things up inside is the level's beams.
void AddHouse(Object& place, const Json& house) {
    const std::string style = house["style"].Text();
    const Box area{{house["left"].Float(), GroundY}, {house["right"].Float(), house["top"].Float()}};
    AddFacing(place, "wall_" + style, area, Order::House);
    AddSpan(place, "roof_" + style, {area.min.x, area.max.y}, area.max, Mode::Tiled, Order::Roof);
    for (const float x : {area.min.x, area.max.x}) {
        const Vec2 eaves{x, area.max.y};
        AddSpan(place, "post_" + style, {x, GroundY - 0.1f}, eaves, style == "stone" ? Mode::Tiled : Mode::Sliced,
                Order::House + 1);
        // One hip picture serves both ends, mirrored on the left. The exact comparison works
        // because x is a copy of area.min.x.
        AddPicture(place, "hip", "rescue/roof_" + style + "_hip", eaves, Order::Roof + 1).flipX = x == area.min.x;
    }
}

void AddBeam(Object& place, const Json& ends) {
    const Vec2 from = ends.At(0).Point();
    const Vec2 to = ends.At(1).Point();
    // Uprights are drawn one order in front of other beams. Only ends with exactly the same x
    // count as upright.
    const bool isUpright = from.x == to.x;
    SpriteRenderer& beam = AddSpan(place, "beam", from, to, Mode::Sliced, Order::Beam + (isUpright ? 1 : 0));
    // The box lies along the beam's own x axis, so the rotation set by AddSpan turns it together
    // with the picture.
    AddSolid(beam.Owner(), Shape::Rectangle({beam.size.x, BeamThickness}));
}

void AddOrnaments(Object& place, const std::vector<Json>& ornaments, int order) {
    for (const Json& ornament : ornaments) {
        SpriteRenderer& picture =
            AddPicture(place, "ornament", ornament["sprite"].Text(), ornament["at"].Point(), order);
        picture.Owner().SetLocalScale(ornament.Float("scale", 1));
        if (ornament.Bool("shaded", false)) picture.color = BackShade;
    }
}

}  // namespace

void AddStage(Object& root, const Json& level) {
    AddBackdrop(root, Horizon, level.Text("light", "noon"));
    Object& place = root.AddChild("place");
    AddLandAndRiver(place, level);
    if (level.Has("terrace")) AddTerrace(place, level["terrace"].Point());
    for (const Json& house : level.Items("houses")) AddHouse(place, house);
    for (const Json& beam : level.Items("beams")) AddBeam(place, beam);
    AddOrnaments(place, level.Items("garden"), Order::Garden);
    AddOrnaments(place, level.Items("furniture"), Order::Furniture);
}

Object& AddRope(Object& parent, const Json& points) {
    Object& rope = parent.AddChild("rope");
    const std::vector<Json> knots = points.Items();
    // Each point is paired with the one before it, so an empty list or a single point gives a bare
    // rope object. Four points make three legs and two pulleys, since neither end of the rope gets
    // one.
    for (std::size_t leg = 1; leg < knots.size(); ++leg) {
        const Vec2 from = knots[leg - 1].Point();
        AddSpan(rope, "rope", from, knots[leg].Point(), Mode::Tiled, Order::Rope);
        if (leg > 1) AddPicture(rope, "pulley", "rescue/pulley", from, Order::Rope + 1);
    }
    return rope;
}

}  // namespace Rescue
