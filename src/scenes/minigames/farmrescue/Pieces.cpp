/*
 * Turns one entry of a level into a working object. AddPiece looks the entry's kind up in Kinds,
 * creates a child of the stage at the given place, and passes it to the builder, which adds
 * pictures, colliders and behaviour components. Builders split a piece between the object itself,
 * which may move, and siblings on the stage, which stay put. Since they read the object's parent
 * and position, both must be set before a builder runs.
 */
#include "scenes/minigames/farmrescue/Pieces.h"

#include <map>

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/farmrescue/MG3.h"
#include "minigames/farmrescue/MG3_Enemy.h"
#include "minigames/farmrescue/MG3_Hazards.h"
#include "minigames/farmrescue/MG3_Looks.h"
#include "scenes/minigames/Props.h"
#include "scenes/minigames/farmrescue/Animals.h"
#include "scenes/minigames/farmrescue/Stage.h"
#include "scenes/theme/Style.h"

namespace FarmRescue {
namespace {

namespace Tags = MG3::Tags;

/// A beast's body starts above its feet, so that it can stand on a sunken cage without touching it.
constexpr Box BeastBody{{-0.55f, 0.2f}, {0.55f, 1}};
constexpr Box LowHazard{{-0.5f, 0}, {0.5f, 0.7f}};
/// Off centre, so that the hero takes a raft when it stands in the middle of it.
constexpr Box RaftDeck{{0.45f, 0}, {0.6f, 0.5f}};

// The sprite's name also becomes the child's name, so a piece that needs other names, as the log
// does, has to rename what this answers.
SpriteRenderer& Draw(Object& parent, const std::string& sprite, int order, Vec2 at = {}) {
    return AddPicture(parent, sprite, "farmrescue/" + sprite, at, order);
}

/// A picture at the place of `object` that stays there when `object` moves.
void DrawBeside(Object& object, const std::string& sprite, int order) {
    Draw(*object.Parent(), sprite, order, object.LocalPosition());
}

// An object holds one tag, so a second call on it would replace the first. A piece that needs two
// tags puts one of them on a child.
Collider& Touches(Object& object, const char* tag, Box box) {
    object.tag = tag;
    return AddSensor(object, Shape::Rectangle(box.Size(), box.Centre()));
}

// The body is created switched off, so its gravity scale has no effect until isSimulated is set.
// The stone and the cage pass it to their components as `rg`.
Body& HangStill(Object& object) {
    Body& body = object.Add<Body>();
    body.isSimulated = false;
    body.gravityScale = 1.6f;
    return body;
}

// Lets a piece travel to one or two marks. The marks are children of the stage and not of the
// piece, so they stay where they are while it moves, and their places are in stage units. A
// missing key gives a null mark.
void MakeActor(Object& object, const Json& piece) {
    const auto mark = [&](const char* key) {
        return piece.Has(key) ? &object.Parent()->AddChild(key, piece[key].Point()) : nullptr;
    };
    object.Add<Body>(Body::Type::Kinematic);
    auto& actor = object.Add<MG3_Enemy>();
    actor.posGoto = mark("to");
    actor.posGoto2 = mark("then");
    actor.nameStopHandle = piece.Text("posts", "");
    actor.isDestroy = piece.Bool("vanishes", false);
}

// The rig sits on a child, so flipping or scaling the look leaves the object's collider as it is.
void Animate(Object& object, const std::string& rig, int order) {
    Rig& look = object.AddChild("look").Add<Rig>("farmrescue/" + rig, order);
    object.Add<MG3_Gait>().rig = look;
}

/// The animator moves the look alone, which it is given asleep.
Object& MakeTrap(Object& object, const Json& piece, MG3_MouseHandle firedBy, const char* animator) {
    Object& look = object.AddChild("look");
    auto& trap = object.Add<MG3_Trap>();
    trap.mouseHandle = firedBy;
    trap.anim = look.Add<Animator>(animator);
    trap.anim->SetEnabled(false);
    trap.box = Touches(object, Tags::Enemy, LowHazard);
    trap.stopHandle = piece.Text("posts", "");
    trap.isDestroy = true;
    return look;
}

// ---- Beasts

void BuildBeast(Object& object, const Json& piece) {
    // The kind doubles as the rig's name: a wolf loads "farmrescue/wolf". A new beast needs a rig
    // of its own name besides its line in Kinds.
    Animate(object, piece["kind"].Text(), Order::Thing);
    Touches(object, Tags::Enemy, BeastBody);
    if (piece.Has("to")) MakeActor(object, piece);
    if (piece.Bool("lift", false)) Draw(object, "lift", Order::Thing - 1);
}

void BuildDog(Object& object, const Json& piece) {
    BuildBeast(object, piece);
    // Has to follow BuildBeast, which sets the tag. The sensor stays, but no longer marks an
    // enemy.
    object.tag.clear();
    Rig& look = *object.FindBelow<Rig>();
    look.flipX = true;
    look.Owner().SetLocalScale(0.8f);
}

void BuildCrocodile(Object& object, const Json& piece) {
    Animate(object, "crocodile", Order::Swimmer);
    Touches(object, Tags::Enemy, {{-0.9f, 0}, {0.9f, 0.7f}});
    // Unlike a beast, the crocodile becomes an actor even when the entry has no `to`; that mark is
    // then null.
    MakeActor(object, piece);
}

void BuildPiranhas(Object& object, const Json& piece) {
    float phase = 0;
    for (const Vec2& place : {Vec2{0, -0.3f}, Vec2{0.8f, -0.9f}, Vec2{1.5f, -0.2f}}) {
        // Starts the three at progress 0, 0.3 and 0.6, so that they do not move in step.
        object.AddChild("fish", place).Add<Rig>("farmrescue/piranha", Order::Swimmer).Player().SetProgress(phase);
        phase += 0.3f;
    }
    if (piece.Bool("bites", true)) Touches(object, Tags::Enemy, LowHazard);
}

// ---- What falls

void MakeStone(Object& object, const Json& piece, const char* sprite, float radius) {
    Draw(object, sprite, Order::Thing + 1);
    // The tag is set by hand because a stone is solid, while Touches would make a sensor.
    object.tag = Tags::Stone;
    AddSolid(object, Shape::Circle(radius));
    auto& stone = object.Add<MG3_Stone>();
    stone.rg = HangStill(object);
    stone.nameObjectAction = piece.Text("posts", "");
}

void BuildStone(Object& object, const Json& piece) { MakeStone(object, piece, "stone", 0.5f); }
void BuildBoulder(Object& object, const Json& piece) { MakeStone(object, piece, "boulder", 0.72f); }

/// Open below, so that a foe is first touched by the roof, when the cage is already around it.
void BuildCage(Object& object, const Json& /*piece*/) {
    Draw(object, "cage", Order::Thing + 1);
    // The roof spans y 1.33 to 1.53 and the walls leave 1.62 between them, so a beast 1.1 wide
    // whose body ends at 1 fits inside with 0.33 to spare.
    AddSolid(object, Shape::Rectangle({1.9f, 0.2f}, {0, 1.43f}));
    for (const float side : {-1.f, 1.f}) AddSolid(object, Shape::Rectangle({0.14f, 1.4f}, {side * 0.88f, 0.7f}));
    Body& body = HangStill(object);
    body.hasFixedRotation = true;
    object.Add<MG3_Cage>().rg = body;
}

/// Covers a pit. It lets the cage through, and catches its roof level with the lane.
void BuildStraw(Object& object, const Json& /*piece*/) {
    Draw(object, "straw", Order::Pit + 1);
    // At 1.2 wide the block passes between the cage's walls. For straw at y 0 its top is at -0.17,
    // where it stops the roof's underside: the cage rests at -1.5, with the top of its roof at
    // 0.03, below the 0.2 at which BeastBody begins.
    AddSolid(object, Shape::Rectangle({1.2f, 0.3f}, {0, -0.32f}));
}

void BuildAnvil(Object& object, const Json& piece) {
    Draw(object, "icons/anvil", Order::Front).Owner().SetLocalScale(1.4f);
    // Tagged like a stone, yet a sensor moved by MG3_Enemy instead of a falling solid. The scale
    // of 1.4 applies to the picture's child alone, so this box is given at its final size.
    Touches(object, Tags::Stone, {{-0.5f, -0.35f}, {0.5f, 0.3f}});
    MakeActor(object, piece);
}

void BuildDrill(Object& object, const Json& piece) {
    object.Add<Rig>("farmrescue/drill", Order::Thing);
    Touches(object, Tags::Drill, {{-0.25f, 0}, {0.25f, 0.8f}});
    if (piece.Has("to")) MakeActor(object, piece);
}

// ---- Traps and baits

void BuildLog(Object& object, const Json& piece) {
    Object& look = MakeTrap(object, piece, MG3_MouseHandle::Saw, "animators/farmrescue_split");
    // Draw would name the halves after their sprites; "left" and "right" are the names that the
    // jaws use too.
    Draw(look, "log_left", Order::Thing).Owner().name = "left";
    Draw(look, "log_right", Order::Thing).Owner().name = "right";
}

void BuildThorns(Object& object, const Json& piece) {
    Draw(MakeTrap(object, piece, MG3_MouseHandle::Fire, "animators/farmrescue_burn"), "thorns", Order::Thing);
}

void BuildJaws(Object& object, const Json& piece) {
    Object& look = MakeTrap(object, piece, MG3_MouseHandle::Rock, "animators/farmrescue_snap");
    Draw(look, "trap_base", Order::Thing + 1);
    // One jaw sprite serves both sides, mirrored for the left. Draw would give both children the
    // same name.
    AddPicture(look, "left", "farmrescue/trap_jaw", {0, 0.06f}, Order::Thing).flipX = true;
    AddPicture(look, "right", "farmrescue/trap_jaw", {0, 0.06f}, Order::Thing);
}

void BuildBait(Object& object, const Json& piece) {
    // A bait below the lane counts as lying in water: at y -0.5 it gets order 0, behind the water
    // at 5. At y 0 or above it gets 32, in front of the traps.
    const int order = object.LocalPosition().y < 0 ? Order::Swimmer : Order::Thing + 2;
    Draw(object, "icons/" + piece["kind"].Text(), order, {0, 0.22f}).Owner().Add<Animator>("animators/farmrescue_drop");
    Touches(object, Tags::Bait, {{-0.3f, 0}, {0.3f, 0.5f}});
}

// ---- Rafts

void BuildRaft(Object& object, const Json& /*piece*/) {
    Draw(object, "raft", Order::Raft).Owner().Add<Animator>("animators/farmrescue_drop");
    Touches(object, Tags::Raft, RaftDeck);
}

/// The open water above it is a hazard that it carries along, out of the hero's way, when it rises.
void BuildSunkenRaft(Object& object, const Json& piece) {
    Draw(object, "raft", Order::Swimmer);
    Touches(object, Tags::Raft, RaftDeck);
    // The raft's own tag is taken, so the hazard needs a child. Its y undoes the raft's depth: for
    // a raft at -1.2 the child is 1.2 up, and the hazard covers 0 to 0.7 above the lane. After a
    // rise of 1.2 it covers 1.2 to 1.9.
    Touches(object.AddChild("open water", {0.8f, -object.LocalPosition().y}), Tags::Stone, LowHazard);
    MakeActor(object, piece);
}

// ---- Props

void BuildGate(Object& object, const Json& /*piece*/) {
    // With the frame at 20, the leaf at 42 and the post at 110, a hero at about 100 passes in
    // front of the first two and behind the last.
    DrawBeside(object, "gate_frame", Order::Frame);
    DrawBeside(object, "gate_post", Order::Front);
    Draw(object, "gate", Order::Pin + 2);
}

/// Holds a follower, whose plea ends with the key "animal_follow".
void BuildPen(Object& object, const Json& piece) {
    Object& stage = *object.Parent();
    DrawBeside(object, "pen_back", Order::Frame);
    DrawBeside(object, "pen_front", Order::Frame + 3);
    Draw(object, "pen_bars", Order::Frame + 2);
    const std::string follower = piece["holds"].Text();
    AddFollower(stage, follower, object.LocalPosition() + Vec2{0, 0.08f}, Order::Frame + 1);
    // Other followers get no plea, so whatever a pen needs in every case must be added above this
    // line.
    if (follower != MG3::Names::AnimalFollow) return;
    Object& plea = Draw(stage, "plea", Order::Pin, object.LocalPosition() + Vec2{1.05f, 1.5f}).Owner();
    plea.Add<MG3_Trap>().anim = plea.Add<Animator>("animators/farmrescue_plea");
}

void BuildKennel(Object& object, const Json& /*piece*/) {
    DrawBeside(object, "kennel", Order::Frame);
    Draw(object, "pen_bars", Order::Thing + 1);
}

void BuildRope(Object& object, const Json& piece) {
    // The rope starts at the object's own place, the local origin. The subtraction turns stage
    // places into local ones, which holds while the piece has no angle.
    std::vector<Vec2> points{Vec2{}};
    for (const Json& point : piece["through"].Items()) points.push_back(point.Point() - object.LocalPosition());
    for (std::size_t bend = 1; bend + 1 < points.size(); ++bend) Draw(object, "pulley", Order::Frame + 3, points[bend]);
    auto& rope = object.Add<ShapeRenderer>();
    rope.sortingOrder = Order::Frame + 2;
    rope.AddStroke(points, 0.1f, Palette::Ink);
    rope.AddStroke(points, 0.05f, Color::Hex(0xe8c98a));
}

/// A solid timber from `at` to `to`.
void BuildBeam(Object& object, const Json& piece) {
    const Vec2 span = piece["to"].Point() - object.LocalPosition();
    // Replaces the `angle` that AddPiece has already set, so the timber's direction comes from its
    // two ends.
    object.SetLocalRotation(Heading(span));
    SpriteRenderer& timber = Draw(object, "beam", Order::Frame + 1);
    Spread(timber, SpriteRenderer::Mode::Sliced, {Length(span), 0.24f});
    // For `at` (1, 2) and `to` (4, 6) the span is (3, 4), so the collider is 5 long and centred
    // 2.5 along it. Without `solid` the beam is a mere picture.
    if (piece.Bool("solid", false)) AddSolid(object, Shape::Rectangle({Length(span), 0.18f}, {Length(span) / 2, 0}));
}

/// A sprite or a rig that touches nothing.
void BuildProp(Object& object, const Json& piece) {
    const std::string layer = piece.Text("layer", "");
    // A layer of another name, a misspelt one included, falls back to the frame's order of 20.
    const int order = layer == "water" ? Order::Swimmer : layer == "front" ? Order::Thing + 2 : Order::Frame;
    if (piece.Has("rig")) {
        object.Add<Rig>("farmrescue/" + piece["rig"].Text(), order);
    } else {
        Draw(object, piece["sprite"].Text(), order);
    }
    if (piece.Has("animator")) object.Add<Animator>("animators/farmrescue_" + piece["animator"].Text());
}

// The keys are views of string literals, which outlive the map. A new kind needs a line here and a
// builder of this signature.
const std::map<std::string_view, void (*)(Object&, const Json&)> Kinds{{"wolf", BuildBeast},
                                                                       {"tiger", BuildBeast},
                                                                       {"leopard", BuildBeast},
                                                                       {"dog", BuildDog},
                                                                       {"crocodile", BuildCrocodile},
                                                                       {"piranhas", BuildPiranhas},
                                                                       {"stone", BuildStone},
                                                                       {"boulder", BuildBoulder},
                                                                       {"cage", BuildCage},
                                                                       {"straw", BuildStraw},
                                                                       {"anvil", BuildAnvil},
                                                                       {"drill", BuildDrill},
                                                                       {"log", BuildLog},
                                                                       {"thorns", BuildThorns},
                                                                       {"jaws", BuildJaws},
                                                                       {"meat", BuildBait},
                                                                       {"fish", BuildBait},
                                                                       {"raft", BuildRaft},
                                                                       {"gate", BuildGate},
                                                                       {"pen", BuildPen},
                                                                       {"sunken raft", BuildSunkenRaft},
                                                                       {"kennel", BuildKennel},
                                                                       {"rope", BuildRope},
                                                                       {"beam", BuildBeam},
                                                                       {"prop", BuildProp}};

}  // namespace

// Copies the views into strings that the caller owns. They come in the map's sorted order, not in
// that of the table.
std::vector<std::string> PieceKinds() {
    std::vector<std::string> kinds;
    kinds.reserve(Kinds.size());
    for (const auto& [kind, builder] : Kinds) kinds.emplace_back(kind);
    return kinds;
}

Object& AddPiece(Object& stage, const Json& piece) {
    const std::string kind = piece["kind"].Text();
    const auto builder = Kinds.find(kind);
    // Reject must not return, because the lines below use `builder` without another test.
    if (builder == Kinds.end()) piece["kind"].Reject("there is no such kind; docs/levels.md lists them");
    Object& object = stage.AddChild(piece.Text("name", kind), piece["at"].Point());
    // Set before the builder runs, so that a builder may override it.
    object.SetLocalRotation(piece.Float("angle", 0));
    builder->second(object, piece);
    if (piece.Has("sound")) object.Add<MG3_Entrance>().sound = piece["sound"].Text();
    return object;
}

}  // namespace FarmRescue
