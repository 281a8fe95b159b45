/*
 * Turns a level's JSON entries into the hero, the cage and the other pieces. AddPiece looks up the
 * kind in the Kinds table, makes a child of the level's root and hands it to one builder, which
 * adds the collider, the picture and, where needed, a body and a game component with its fields
 * wired up. AddHero and AddCage stand outside the table and take JSON of their own. The trap looks
 * for the river's bridge, so the stage has to be built before the pieces.
 */
#include "scenes/minigames/rescue/Pieces.h"

#include <map>

#include "engine/animation/Rig.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/rescue/Dangers.h"
#include "minigames/rescue/MNG2_Chuong.h"
#include "minigames/rescue/MNG2_Key.h"
#include "minigames/rescue/MNG2_Player.h"
#include "minigames/rescue/RescueTags.h"
#include "minigames/rescue/Stonework.h"
#include "scenes/minigames/Props.h"
#include "scenes/minigames/rescue/Stage.h"
#include "scenes/theme/Effects.h"

namespace Rescue {

namespace {

/// From the hero's origin down to her soles.
constexpr float HeroWaist = 0.6f;
/// With this mass a stone's kick sets it rolling at about half the hero's pace.
constexpr float StoneMass = 12;
/// Sends a ball of mass 1 about six units before it is gone.
constexpr float CannonPower = 800;
constexpr float CoinRadius = 0.2f;
constexpr Color Soot = Color::Hex(0x77707a);

/// A box that stands on the origin.
Shape Standing(Vec2 size) { return Shape::Rectangle(size, {0, size.y / 2}); }

Body& AddWeight(Object& object, const char* tag, Shape shape, float mass) {
    object.tag = tag;
    AddSolid(object, std::move(shape));
    Body& body = object.Add<Body>();
    body.mass = mass;
    return body;
}

/// Smoke beside its source, which it outlasts.
Object& AddSmokeOver(Object& source, std::string name, float height) {
    // Hung on the source's parent, so that switching off the source leaves the smoke alone. The
    // place is worked out once, here, and does not follow a source that moves later.
    return AddPuff(*source.Parent(), std::move(name), source.LocalPosition() + Vec2{0, height}, Soot).Owner();
}

// The caller makes the collider and passes it in, because foes differ there: the wolf has a
// sensor, the bear a solid shape. Setting `khoiDen` is left to the caller too, and only the wolf
// does it.
MNG2_Enemy& MakeFoe(Object& object, const std::string& rig, Collider& box) {
    MNG2_Enemy& foe = object.Add<MNG2_Enemy>();
    foe.skeleton = object.Add<Rig>(rig, Order::Foe);
    foe.nameAnimation = "idle";
    foe.box = box;
    return foe;
}

void BuildWolf(Object& wolf, const Json& /*piece*/) {
    MakeFoe(wolf, "rescue_wolf", AddSensor(wolf, Standing({1.5f, 1.1f}))).khoiDen =
        AddPuff(wolf, "khoiDen", {0, 0.6f}, Soot).Owner();
}

/// Solid, so stones glance off the point of his helmet, to the left when they come down square.
void BuildBear(Object& bear, const Json& /*piece*/) {
    // The point lies right of centre, at x 0.3, and the long edge falls from it to a height of 1.3
    // at the left side. A stone dropped at x 0 therefore lands on a slope that leads left.
    MakeFoe(bear, "rescue_bear",
            AddSolid(bear, Shape::Polygon({{-0.55f, 0}, {0.55f, 0}, {0.55f, 1.4f}, {0.3f, 1.8f}, {-0.55f, 1.3f}})));
    Body& body = bear.Add<Body>();
    body.hasFixedRotation = true;
    body.mass = 10 * StoneMass;
}

Object& AddFireBreath(Object& dragon) {
    ParticleSettings fire;
    fire.sprites = {Sprite::Named("fx/flame")};
    fire.burst = 36;
    fire.rate = 120;
    fire.speed = {6, 34};
    fire.direction = 183;
    fire.spread = 9;
    fire.size = {0.7f, 1.4f};
    fire.rotation = {70, 110};
    return AddEffect(dragon, "effectLua", {-1.2f, 1.3f}, std::move(fire)).Owner();
}

void BuildDragon(Object& object, const Json& /*piece*/) {
    MNG2_Dragon& dragon = object.Add<MNG2_Dragon>();
    dragon.skeleton = object.Add<Rig>("rescue_dragon", Order::Foe);
    dragon.effectLua = AddFireBreath(object);
    dragon.effectKhoiden = AddSmokeOver(object, "effectKhoiden", 1.1f);
    AddSensor(object, Standing({1.6f, 2}));
}

void BuildBall(Object& ball) {
    AddWeight(ball, RescueTags::CannonBall, Shape::Circle(0.2f), 1).gravityScale = 0.3f;
    ball.Add<SpriteRenderer>(Sprite::Named("rescue/cannon_ball"), Order::Hero + 1);
}

void BuildCannon(Object& object, const Json& piece) {
    // One sign mirrors muzzle, rig and shot together. With `facesLeft` the muzzle lies at x -0.9,
    // the rig is flipped and `powerPhao` is -800. The sensor is centred, so it needs no mirroring.
    const float facing = piece.Bool("facesLeft", false) ? -1 : 1;
    const Vec2 muzzle{0.9f * facing, 0.72f};
    MNG2_Phao& cannon = object.Add<MNG2_Phao>();
    cannon.skeleton = object.Add<Rig>("rescue_cannon", Order::Foe);
    cannon.skeleton->flipX = facing < 0;
    cannon.ball = Template("ball", BuildBall);
    cannon.posGun = object.AddChild("posGun", muzzle);
    cannon.effectBan = AddPuff(object, "effectBan", muzzle, Color::Hex(0xffe08a)).Owner();
    cannon.khoiden = AddSmokeOver(object, "khoiden", 0.6f);
    cannon.powerPhao = CannonPower * facing;
    AddSensor(object, Standing({1.3f, 0.95f}));
}

void BuildStone(Object& stone, const Json& /*piece*/) {
    AddWeight(stone, RescueTags::Stone, Shape::Circle(0.5f), StoneMass);
    stone.Add<SpriteRenderer>(Sprite::Named("rescue/stone"), Order::Weight);
    // The same tag that AddFooting puts on land and river bed, so the two places must agree.
    stone.Add<MNG2_Da>().nameTag = RescueTags::Ground;
}

/// As deadly as a round stone, but it slides and then stays where it lands.
void BuildSlab(Object& slab, const Json& /*piece*/) {
    AddWeight(slab, RescueTags::Stone, Shape::Rectangle({0.96f, 0.94f}), StoneMass);
    // Low friction lets a block slide that cannot roll. It shares the `Stone` tag but has no
    // MNG2_Da, so changes to that component do not reach slabs.
    slab.Get<Collider>().friction = 0.02f;
    slab.Add<SpriteRenderer>(Sprite::Named("rescue/stone_square"), Order::Weight);
}

/// Its turf is only painted on, and leaves room for the bridge's own collider.
void BuildPlug(Object& plug, const Json& /*piece*/) {
    // The box reaches from 0.8 below the origin to 0.62 above it. On the bed of a plugged river,
    // 1.6 deep, its top rests 0.18 under ground level, just below the bridge's collider, which is
    // 0.15 thick. Its width leaves 0.1 on either side of the 1.44 gap, and the fixed rotation
    // keeps it from tilting in there.
    AddWeight(plug, RescueTags::BridgeStone, Shape::Rectangle({1.24f, 1.42f}, {0, -0.09f}), StoneMass)
        .hasFixedRotation = true;
    plug.Add<SpriteRenderer>(Sprite::Named("rescue/plug"), Order::Weight);
}

void BuildWall(Object& object, const Json& /*piece*/) {
    AddWeight(object, "", Standing({1.16f, 1.2f}), StoneMass).hasFixedRotation = true;
    MNG2_Tuong& wall = object.Add<MNG2_Tuong>();
    wall.skeleton = object.Add<Rig>("rescue_wall", Order::Weight - 1);
    wall.effectKhoiden = AddPuff(object, "effectKhoiden", {0, 0.3f}, DustColor).Owner();
}

void BuildBait(Object& bait, const Json& /*piece*/) {
    AddWeight(bait, RescueTags::Bait, Shape::Circle(0.3f), 1);
    bait.Add<SpriteRenderer>(Sprite::Named("rescue/bait"), Order::Weight);
}

/// Stacked in rows of three, or of `perRow`.
void BuildCoins(Object& heap, const Json& piece) {
    // Must be at least 1, since column and row come from dividing by it.
    const int perRow = piece.Int("perRow", 3);
    const float spacing = piece.Float("spacing", 2.1f * CoinRadius);
    const Sprite face = Sprite::Named("fx/coin");
    for (int index = 0; index < piece["count"].Int(); ++index) {
        const Vec2 slot(index % perRow, index / perRow);
        // Odd rows shift right by a fifth of the spacing, so that coins do not stand in straight
        // columns. With three to a row, index 4 is slot (1, 1): x is (1 + 0.2 - 1) * 0.42 = 0.084
        // and y is 0.42.
        const float stagger = index / perRow % 2 == 0 ? 0 : 0.2f;
        Object& coin = heap.AddChild("coin", (slot + Vec2{stagger - static_cast<float>(perRow - 1) / 2, 0}) * spacing);
        AddWeight(coin, RescueTags::Coin, Shape::Circle(CoinRadius), 0.02f).angularDrag = 3;
        // The picture sits on a child, so that its scale leaves the coin's collider alone. It
        // comes out 0.48 wide whatever the sprite's size, against a collider of 0.4.
        coin.AddChild("face")
            .Add<SpriteRenderer>(face, Order::Weight)
            .Owner()
            .SetLocalScale(2.4f * CoinRadius * ArtUnitsPerWorldUnit / face.Size().x);
    }
}

void BuildTrap(Object& object, const Json& piece) {
    Object& root = *object.Parent();
    MNG2_DestroyCoin& trap = object.Add<MNG2_DestroyCoin>();
    // Found by name, so AddBridge must go on calling it `bridge`. The footbridge is still switched
    // off at this point.
    trap.bridge = root.FindChild("bridge");
    if (!trap.bridge) piece.Reject("a trap needs a river with a footbridge");
    trap.effectKhoiden = AddPuff(object, "effectKhoiden", {0, 0.6f}, Soot).Owner();
    object.Add<Rig>("rescue_trap", Order::Weight + 1);
    AddSolid(object, Standing({1.6f, 0.4f}));
    AddRope(root, piece["rope"]);
}

void BuildDoor(Object& door, const Json& /*piece*/) {
    door.Add<MNG2_Cua>();
    door.Add<SpriteRenderer>(Sprite::Named("rescue/door"), Order::Foe - 2);
    AddSolid(door, Standing({0.6f, 2.2f}));
}

Object& AddCoinShower(Object& hero) {
    ParticleSystem& shower = AddStarBurst(hero, "effectTienBay", {0, 0.4f});
    shower.settings.sprites = {Sprite::Named("fx/coin"), Sprite::Named("fx/sparkle")};
    shower.settings.rate = 30;
    return shower.Owner();
}

// The key is both the `kind` in the level and the name of the object built, by which pins find
// their door or target. Two pieces of one kind share a name, so a lookup by name cannot tell them
// apart.
const std::map<std::string, void (*)(Object&, const Json&)> Kinds{
    {"bait", BuildBait},   {"bear", BuildBear},     {"cannon", BuildCannon}, {"coins", BuildCoins},
    {"door", BuildDoor},   {"dragon", BuildDragon}, {"plug", BuildPlug},     {"slab", BuildSlab},
    {"stone", BuildStone}, {"trap", BuildTrap},     {"wall", BuildWall},     {"wolf", BuildWolf}};

}  // namespace

MNG2_Player& AddHero(Object& root, const Json& hero) {
    const Vec2 entrance{MNG2_Player::Speed * MNG2_Player::EntranceSeconds, 0};
    Object& object = root.AddChild("hero", hero["at"].Point() + Vec2{0, HeroWaist} - entrance);
    // Her feet are bevelled, so that she does not catch where two floors meet.
    const Shape figure = Shape::Polygon({{-0.1f, -HeroWaist},
                                         {0.1f, -HeroWaist},
                                         {0.28f, 0.1f - HeroWaist},
                                         {0.28f, 0.8f},
                                         {-0.28f, 0.8f},
                                         {-0.28f, 0.1f - HeroWaist}});
    MNG2_Player& player = object.Add<MNG2_Player>();
    player.rb = AddWeight(object, RescueTags::Hero, figure, 1);
    player.rb->hasFixedRotation = true;
    object.Get<Collider>().friction = 0;
    player.skeleton = object.AddChild("skeleton", {0, -HeroWaist}).Add<Rig>("rescue_girl", Order::Hero);
    player.distanceRay = HeroWaist - 0.02f;
    // AddTally draws one ring for each of these, so it has to be set before the tally is made.
    player.keyToMove = hero["keyToMove"].Int();
    player.effectTienBay = AddCoinShower(object);
    player.effectChet = AddStarBurst(object, "effectChet", {0, 0.3f}).Owner();
    return player;
}

void AddCage(Object& root, const Json& cage) {
    Object& object = root.AddChild("cage", {cage["x"].Float(), GroundY});
    DressCage(object, cage["animal"].Text(), Order::Cage);
    AddSolid(object, Standing(CageSize));
    MNG2_Chuong& goal = object.Add<MNG2_Chuong>();
    goal.effectTym = AddHearts(object, "effectTym", {-0.4f, 1.2f}).Owner();
    goal.reached.Connect(&object, [&object] { OpenCage(object); });
}

void AddPiece(Object& root, const Json& piece) {
    const auto builder = Kinds.find(piece["kind"].Text());
    // Checked before the child is made, so that a bad entry adds no empty object. The next line
    // relies on Reject not returning.
    if (builder == Kinds.end()) piece["kind"].Reject("is not a kind of piece: see docs/levels.md");
    builder->second(root.AddChild(builder->first, piece["at"].Point()), piece);
}

std::vector<std::string> PieceKinds() {
    std::vector<std::string> kinds;
    kinds.reserve(Kinds.size());
    for (const auto& [kind, builder] : Kinds) kinds.push_back(kind);
    return kinds;
}

}  // namespace Rescue
