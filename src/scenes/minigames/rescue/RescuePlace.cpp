/*
 * Builds the fixed scenery of a rescue level: backdrop, land, river and bridge, terrace, houses,
 * beams and ornaments. Pictures come mostly from AddSpan and AddFacing, which derive the sprite
 * from the part's name, while collision is added separately through AddFooting and AddUntappable.
 * What is seen and what is solid must therefore be kept in step by hand. Depth is settled by the
 * RescueOrder value given to a picture. AddRope also serves the traps and pins that are built
 * later.
 */
#include "scenes/minigames/rescue/RescuePlace.h"

#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/rescue/Dangers.h"
#include "minigames/rescue/RescueTags.h"
#include "minigames/rescue/Stonework.h"
#include "scenes/minigames/Props.h"

namespace {

using Mode = SpriteRenderer::Mode;

constexpr float LandReach = 14;
constexpr float LandBottom = -8;
constexpr float Horizon = RescueGround + 0.35f;
constexpr float BeamThickness = 0.28f;
constexpr float WaterLevel = RescueGround - 0.85f;
constexpr float DeckThickness = 0.15f;
constexpr Color RiverShade = Color::Hex(0x8a8078);
/// Sets an ornament back, so that it is not taken for an obstacle.
constexpr Color BackShade = Color::Hex(0xc4b8b8);

/// A plugged river is as deep as its block is tall; any other hides whatever sinks in it.
struct RiverSize {
    float width;
    float depth;
};
constexpr RiverSize Narrow{1.44f, 1.6f};
constexpr RiverSize Wide{2.4f, 4};

/// A picture laid from one point to another.
SpriteRenderer& AddSpan(Object& parent, const std::string& name, Vec2 from, Vec2 to, Mode mode, int order) {
    // The name also picks the sprite, so renaming a part changes its picture. From (0, 0) to (3,
    // 4) the centre is (1.5, 2) and the length 5; the thickness comes from the sprite.
    SpriteRenderer& span = AddPicture(parent, name, "rescue/" + name, (from + to) / 2.f, order);
    span.mode = mode;
    span.size = {Distance(from, to), span.sprite.Size().y / ArtUnitsPerWorldUnit};
    span.Owner().SetLocalRotation(Heading(to - from));
    return span;
}

SpriteRenderer& AddFacing(Object& parent, const std::string& name, const Box& area, int order) {
    SpriteRenderer& facing = AddPicture(parent, name, "rescue/" + name, area.Centre(), order);
    facing.mode = Mode::Tiled;
    facing.size = area.Size();
    return facing;
}

void AddFooting(Object& parent, const Box& area) {
    Object& footing = parent.AddChild("footing", area.Centre());
    // BuildStone hands this tag to MNG2_Da, so land that should count as ground for a round stone
    // needs it.
    footing.tag = RescueTags::Ground;
    AddUntappable(footing, Shape::Rectangle(area.Size()));
}

void AddLand(Object& place, float left, float right) {
    AddGround(place, left, right, RescueGround, RescueOrder::Ground);
    AddFooting(place, {{left, LandBottom}, {right, RescueGround}});
}

void AddBank(Object& parent, float x, float top, int order) {
    AddFacing(parent, "bank", {{x - 0.22f, LandBottom}, {x + 0.22f, top}}, order);
}

void AddWater(Object& place, const Box& gap) {
    const float middle = gap.Centre().x;
    AddFacing(place, "masonry", gap, RescueOrder::Ground).color = RiverShade;
    place.AddChild("pike", {middle, WaterLevel - 0.45f}).Add<Rig>("rescue_pike", RescueOrder::Water + 1);
    AddSpan(place, "water", {gap.min.x, WaterLevel}, {gap.max.x, WaterLevel}, Mode::Tiled, RescueOrder::Water).color.a =
        0.93f;
    // A bank is 0.44 wide and centred 0.16 outside the gap, so it laps 0.06 over the water and
    // covers the seam.
    for (const float x : {gap.min.x - 0.16f, gap.max.x + 0.16f})
        AddBank(place, x, RescueGround, RescueOrder::Water + 1);

    Object& deep = place.AddChild("deepWater", {middle, WaterLevel});
    // One unit high and centred 0.7 below the surface, so its top lies 0.2 under water and things
    // have to sink a little before they touch it.
    AddUntappable(deep, Shape::Rectangle({gap.Size().x, 1}, {0, -0.7f}), true);
    // Deep water uses the same component as the wolf and the bear, but sets no skeleton, animation
    // or box. Changes to MNG2_Enemy have to cope without them.
    deep.Add<MNG2_Enemy>().khoiDen = AddPuff(deep, "khoiDen", {}, Color::Hex(0xbfe9ff)).Owner();
}

void AddBridge(Object& place, const Json& kind, Vec2 at, float width) {
    Object& bridge = place.AddChild("bridge", at);
    // Lowered by half its thickness, so that its top is level with the ground. As a trigger it
    // senses but carries nothing; the footbridge alone turns it solid.
    Collider& deck = AddUntappable(bridge, Shape::Rectangle({width, DeckThickness}, {0, -DeckThickness / 2}), true);
    if (kind.Text() == "drawbridge") {
        bridge.Add<MNG2_CauLv4>().skeleton = bridge.Add<Rig>("rescue_drawbridge", RescueOrder::Foe + 1);
    } else if (kind.Text() == "plug") {
        bridge.Add<MNG2_CauLv16>().khoi = AddPuff(bridge, "khoi", {}, RescueDust).Owner();
    } else if (kind.Text() == "footbridge") {
        deck.isTrigger = false;
        bridge.Add<Rig>("rescue_footbridge", RescueOrder::Foe + 1);
        // Switched on by itself but held back by the inactive bridge, so it shows once the bridge
        // does.
        AddStarBurst(bridge, "sparkle", {}).Owner().SetActive(true);
        bridge.SetActive(false);
        // A sibling of the bridge, not a child, so that the faint outline shows while the bridge
        // is off.
        place.AddChild("bridgeOutline", at).Add<Rig>("rescue_footbridge", RescueOrder::Foe).color.a = 0.45f;
    } else {
        kind.Reject("is not a bridge: write drawbridge, plug or footbridge");
    }
}

void AddLandAndRiver(Object& place, const Json& level) {
    if (!level.Has("river")) return AddLand(place, -LandReach, LandReach);
    const Json bridge = level["river"]["bridge"];
    const float x = level["river"]["x"].Float();
    // The kind of bridge decides the river's size, since the narrow one is fitted to the plug. A
    // wide river at x 2 leaves a gap from 0.8 to 3.2.
    const RiverSize size = bridge.Text() == "plug" ? Narrow : Wide;
    const Box gap{{x - size.width / 2, LandBottom}, {x + size.width / 2, RescueGround}};
    AddLand(place, -LandReach, gap.min.x);
    AddLand(place, gap.max.x, LandReach);
    AddFooting(place, {gap.min, {gap.max.x, RescueGround - size.depth}});
    AddWater(place, gap);
    AddBridge(place, bridge, {x, RescueGround}, size.width);
}

/// Raised ground from the left edge to `corner`.
void AddTerrace(Object& place, Vec2 corner) {
    const Box area{{-LandReach, RescueGround}, corner};
    AddFacing(place, "masonry", area, RescueOrder::Furniture - 2);
    AddSpan(place, "post_stone", {corner.x - 0.15f, RescueGround}, corner - Vec2{0.15f, 0}, Mode::Tiled,
            RescueOrder::Furniture - 1);
    AddSpan(place, "post_stone", {-LandReach, corner.y - 0.17f}, corner - Vec2{0, 0.17f}, Mode::Tiled,
            RescueOrder::Rope);
    // Makes the terrace solid; the parts above are pictures without colliders.
    AddFooting(place, area);
}

/// Only a picture, cut open: what holds things up inside is the level's beams.
void AddHouse(Object& place, const Json& house) {
    // Becomes part of the sprite names, as in `rescue/wall_stone`, so a new style needs its own
    // wall, roof, post and hip.
    const std::string style = house["style"].Text();
    const Box area{{house["left"].Float(), RescueGround}, {house["right"].Float(), house["top"].Float()}};
    AddFacing(place, "wall_" + style, area, RescueOrder::House);
    AddSpan(place, "roof_" + style, {area.min.x, area.max.y}, area.max, Mode::Tiled, RescueOrder::Roof);
    for (const float x : {area.min.x, area.max.x}) {
        const Vec2 eaves{x, area.max.y};
        AddSpan(place, "post_" + style, {x, RescueGround - 0.1f}, eaves, style == "stone" ? Mode::Tiled : Mode::Sliced,
                RescueOrder::House + 1);
        // The exact comparison works because `x` is a copy of one of the two edges. It flips the
        // left hip.
        AddPicture(place, "hip", "rescue/roof_" + style + "_hip", eaves, RescueOrder::Roof + 1).flipX = x == area.min.x;
    }
}

void AddBeam(Object& place, const Json& ends) {
    const Vec2 from = ends.At(0).Point();
    const Vec2 to = ends.At(1).Point();
    // Both ends need the very same x; a beam that leans slightly does not count. Uprights are
    // drawn one step higher, so they cover the ends of level beams that meet them.
    const bool isUpright = from.x == to.x;
    SpriteRenderer& beam = AddSpan(place, "beam", from, to, Mode::Sliced, RescueOrder::Beam + (isUpright ? 1 : 0));
    // The box sits on the span's own object, so it turns with a slanting beam.
    AddUntappable(beam.Owner(), Shape::Rectangle({beam.size.x, BeamThickness}));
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

void AddRescuePlace(Object& root, const Json& level) {
    AddBackdrop(root, Horizon, level.Text("light", "noon"));
    Object& place = root.AddChild("place");
    AddLandAndRiver(place, level);
    if (level.Has("terrace")) AddTerrace(place, level["terrace"].Point());
    for (const Json& house : level.Items("houses")) AddHouse(place, house);
    for (const Json& beam : level.Items("beams")) AddBeam(place, beam);
    AddOrnaments(place, level.Items("garden"), RescueOrder::Garden);
    AddOrnaments(place, level.Items("furniture"), RescueOrder::Furniture);
}

Collider& AddUntappable(Object& object, Shape shape, bool isTrigger) {
    Collider& collider = object.Add<Collider>(std::move(shape), isTrigger);
    // Keeps scenery from taking a tap that is meant for a pin's grip.
    collider.takesPointer = false;
    return collider;
}

Object& AddRope(Object& parent, const Json& points) {
    Object& rope = parent.AddChild("rope");
    const std::vector<Json> knots = points.Items();
    // Starting at the second knot means that an empty list or a single point gives a rope without
    // legs. Three knots make two legs and one pulley, at the middle knot, since the ends get none.
    for (std::size_t leg = 1; leg < knots.size(); ++leg) {
        const Vec2 from = knots[leg - 1].Point();
        AddSpan(rope, "rope", from, knots[leg].Point(), Mode::Tiled, RescueOrder::Rope);
        if (leg > 1) AddPicture(rope, "pulley", "rescue/pulley", from, RescueOrder::Rope + 1);
    }
    // Legs and pulleys hang on this one object, so a pin can hold the whole rope as a single entry
    // in `khoas`.
    return rope;
}
