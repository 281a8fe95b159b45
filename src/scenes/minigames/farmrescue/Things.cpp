/*
 * Builds the beasts, hazards and props of a level from their Json entries through one table of
 * builder functions. AddThing finds the builder by kind, places a new child on the stage, lets the
 * builder furnish it, and adds an entrance sound if the entry asks for one. What a thing does
 * follows from its tag, its collider and the components that the builder wires together; the
 * entry's optional keys add travel marks and the names that it posts.
 */
#include "scenes/minigames/farmrescue/Things.h"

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
// One unit wide and 0.7 high, standing on the object's origin. Traps, the piranhas and the open
// water share it.
constexpr Box LowHazard{{-0.5f, 0}, {0.5f, 0.7f}};
/// Off centre, so that the hero takes a raft when it stands in the middle of it.
constexpr Box RaftDeck{{0.45f, 0}, {0.6f, 0.5f}};

// Answers the renderer, from which callers reach the new child by Owner() to scale it, rename it
// or give it an animator.
SpriteRenderer& Draw(Object& parent, const std::string& sprite, int order, Vec2 at = {}) {
    return AddPicture(parent, sprite, "farmrescue/" + sprite, at, order);
}

/// A picture at the place of `object` that stays there when `object` moves.
void DrawBeside(Object& object, const std::string& sprite, int order) {
    // Hung on the parent, so the place has to be that of `object` when this runs; a later move is
    // not followed.
    Draw(*object.Parent(), sprite, order, object.LocalPosition());
}

Collider& Touches(Object& object, const char* tag, Box box) {
    object.tag = tag;
    Collider& trigger = object.Add<Collider>(Shape::Rectangle(box.Size(), box.Centre()), true);
    // The area is there to be touched by other objects, so it is kept from taking the pointer.
    trigger.takesPointer = false;
    return trigger;
}

Body& HangStill(Object& object) {
    Body& body = object.Add<Body>();
    // Holds the thing in place: gravity at 1.6 acts on it once isSimulated is turned on, and not
    // before.
    body.isSimulated = false;
    body.gravityScale = 1.6f;
    return body;
}

void MakeActor(Object& object, const Json& thing) {
    const auto mark = [&](const char* key) {
        // The parent takes the mark, so its place is on the stage and does not shift with the
        // actor. Null stands for a key that the entry lacks.
        return thing.Has(key) ? &object.Parent()->AddChild(key, thing[key].Point()) : nullptr;
    };
    object.Add<Body>(Body::Type::Kinematic);
    auto& actor = object.Add<MG3_Enemy>();
    actor.posGoto = mark("to");
    actor.posGoto2 = mark("then");
    // An entry without `posts` leaves this name empty.
    actor.nameStopHandle = thing.Text("posts", "");
    actor.isDestroy = thing.Bool("vanishes", false);
}

void Animate(Object& object, const std::string& rig, int order) {
    Rig& look = object.AddChild("look").Add<Rig>("farmrescue/" + rig, order);
    // The gait gets the rig on the look child, while the gait itself belongs to the object that
    // moves.
    object.Add<MG3_Gait>().rig = look;
}

/// The animator moves the look alone, which it is given asleep.
Object& MakeTrap(Object& object, const Json& thing, MG3_MouseHandle firedBy, const char* animator) {
    Object& look = object.AddChild("look");
    auto& trap = object.Add<MG3_Trap>();
    trap.mouseHandle = firedBy;
    trap.anim = look.Add<Animator>(animator);
    trap.anim->SetEnabled(false);
    // Touches tags the object as an enemy and answers its sensor, so the trap holds the very
    // collider that makes it a hazard.
    trap.box = Touches(object, Tags::Enemy, LowHazard);
    trap.stopHandle = thing.Text("posts", "");
    trap.isDestroy = true;
    return look;
}

// ---- Beasts

void Beast(Object& object, const Json& thing) {
    Animate(object, thing["kind"].Text(), Order::Thing);
    Touches(object, Tags::Enemy, BeastBody);
    // A beast without `to` gets no body and no MG3_Enemy, and so stands where it was placed.
    if (thing.Has("to")) MakeActor(object, thing);
    // The lift is a child of the beast and goes where it goes. At order 29 it is drawn just behind
    // the rig at 30.
    if (thing.Bool("lift", false)) Draw(object, "lift", Order::Thing - 1);
}

void Dog(Object& object, const Json& thing) {
    Beast(object, thing);
    object.tag.clear();
    // Beast must have run first, since this is the rig that Animate put on the look. Flip and
    // scale change the picture alone; the sensor keeps the size of BeastBody.
    Rig& look = *object.FindBelow<Rig>();
    look.flipX = true;
    look.Owner().SetLocalScale(0.8f);
}

void Crocodile(Object& object, const Json& thing) {
    // At order 0 the crocodile lies behind the water strip at 5, which is drawn over it.
    Animate(object, "crocodile", Order::Swimmer);
    Touches(object, Tags::Enemy, {{-0.9f, 0}, {0.9f, 0.7f}});
    MakeActor(object, thing);
}

void Piranhas(Object& object, const Json& thing) {
    float phase = 0;
    for (const Vec2& place : {Vec2{0, -0.3f}, Vec2{0.8f, -0.9f}, Vec2{1.5f, -0.2f}}) {
        object.AddChild("fish", place).Add<Rig>("farmrescue/piranha", Order::Swimmer).Player().SetProgress(phase);
        phase += 0.3f;
    }
    // One sensor around the object's origin stands for the group. With `bites` false there is
    // neither sensor nor tag, and the fish are scenery.
    if (thing.Bool("bites", true)) Touches(object, Tags::Enemy, LowHazard);
}

// ---- What falls

void MakeStone(Object& object, const Json& thing, const char* sprite, float radius) {
    Draw(object, sprite, Order::Thing + 1);
    object.tag = Tags::Stone;
    // Solid, as the collider is not made a trigger, so a falling stone can come to rest on the
    // floor.
    object.Add<Collider>(Shape::Circle(radius)).takesPointer = false;
    auto& stone = object.Add<MG3_Stone>();
    // Hands over the body that is still switched off, so the component can reach it when the stone
    // is to fall.
    stone.rg = HangStill(object);
    stone.nameObjectAction = thing.Text("posts", "");
}

void Stone(Object& object, const Json& thing) { MakeStone(object, thing, "stone", 0.5f); }
void Boulder(Object& object, const Json& thing) { MakeStone(object, thing, "boulder", 0.72f); }

/// Open below, so that a foe is first touched by the roof, when the cage is already around it.
void Cage(Object& object, const Json& /*thing*/) {
    Draw(object, "cage", Order::Thing + 1);
    AddSolid(object, {1.9f, 0.2f}, {0, 1.43f});
    // The walls' outer faces are at 0.95 on either side, flush with the roof. The cage is thus 1.9
    // wide and passes through a pit of 2.2 with 0.15 left on each side.
    for (const float side : {-1.f, 1.f}) AddSolid(object, {0.14f, 1.4f}, {side * 0.88f, 0.7f});
    Body& body = HangStill(object);
    // Keeps the walls upright during the fall, so that the cage comes down around a foe and not on
    // its side.
    body.hasFixedRotation = true;
    object.Add<MG3_Cage>().rg = body;
}

/// Covers a pit. It lets the cage through, and catches its roof level with the lane.
void Straw(Object& object, const Json& /*thing*/) {
    Draw(object, "straw", Order::Pit + 1);
    // Narrower than the 1.62 between the cage's walls, so it meets the roof alone. A change of
    // either width or of the roof's height moves the place where the cage stops.
    AddSolid(object, {1.2f, 0.3f}, {0, -0.32f});
}

void Anvil(Object& object, const Json& thing) {
    Draw(object, "icons/anvil", Order::Front).Owner().SetLocalScale(1.4f);
    Touches(object, Tags::Stone, {{-0.5f, -0.35f}, {0.5f, 0.3f}});
    // The anvil is carried by its marks, not by gravity, and becomes an actor whether or not the
    // entry has `to`.
    MakeActor(object, thing);
}

void Drill(Object& object, const Json& thing) {
    // The rig sits on the object itself, with no look child and no gait.
    object.Add<Rig>("farmrescue/drill", Order::Thing);
    Touches(object, Tags::Drill, {{-0.25f, 0}, {0.25f, 0.8f}});
    if (thing.Has("to")) MakeActor(object, thing);
}

// ---- Traps and baits

void Log(Object& object, const Json& thing) {
    Object& look = MakeTrap(object, thing, MG3_MouseHandle::Saw, "animators/farmrescue_split");
    // Both halves go on the look, below the animator that splits them, and are renamed to match
    // the children of the jaws.
    Draw(look, "log_left", Order::Thing).Owner().name = "left";
    Draw(look, "log_right", Order::Thing).Owner().name = "right";
}

void Thorns(Object& object, const Json& thing) {
    // MakeTrap answers the look, so the picture lands on the child that the animator drives and
    // apart from the sensor.
    Draw(MakeTrap(object, thing, MG3_MouseHandle::Fire, "animators/farmrescue_burn"), "thorns", Order::Thing);
}

void Jaws(Object& object, const Json& thing) {
    Object& look = MakeTrap(object, thing, MG3_MouseHandle::Rock, "animators/farmrescue_snap");
    // At order 31 the base is drawn over the jaws at 30.
    Draw(look, "trap_base", Order::Thing + 1);
    AddPicture(look, "left", "farmrescue/trap_jaw", {0, 0.06f}, Order::Thing).flipX = true;
    AddPicture(look, "right", "farmrescue/trap_jaw", {0, 0.06f}, Order::Thing);
}

void Bait(Object& object, const Json& thing) {
    const int order = object.LocalPosition().y < 0 ? Order::Swimmer : Order::Thing + 2;
    // The kind picks the icon, so "meat" shows "icons/meat". The animator sits on the picture, and
    // the sensor on the object keeps its place.
    Draw(object, "icons/" + thing["kind"].Text(), order, {0, 0.22f}).Owner().Add<Animator>("animators/farmrescue_drop");
    Touches(object, Tags::Bait, {{-0.3f, 0}, {0.3f, 0.5f}});
}

// ---- Rafts

void Raft(Object& object, const Json& /*thing*/) {
    Draw(object, "raft", Order::Raft).Owner().Add<Animator>("animators/farmrescue_drop");
    // For a raft at x 3 the sensor runs from 3.45 to 3.6, so a hero coming from the left reaches
    // it after passing the raft's middle.
    Touches(object, Tags::Raft, RaftDeck);
}

/// The open water above it is a hazard that it carries along, out of the hero's way, when it rises.
void SunkenRaft(Object& object, const Json& thing) {
    Draw(object, "raft", Order::Swimmer);
    Touches(object, Tags::Raft, RaftDeck);
    // Placed 0.8 ahead of the raft and, by the negated depth, level with the lane. Being a child,
    // it rises by as much as the raft does.
    Touches(object.AddChild("open water", {0.8f, -object.LocalPosition().y}), Tags::Stone, LowHazard);
    MakeActor(object, thing);
}

// ---- Props

void Gate(Object& object, const Json& /*thing*/) {
    DrawBeside(object, "gate_frame", Order::Frame);
    DrawBeside(object, "gate_post", Order::Front);
    // The leaf is the one picture on `object`, so moving `object` opens the gate while frame and
    // post stay.
    Draw(object, "gate", Order::Pin + 2);
}

/// Holds a follower, whose plea ends with the key "animal_follow".
void Pen(Object& object, const Json& thing) {
    Object& stage = *object.Parent();
    DrawBeside(object, "pen_back", Order::Frame);
    DrawBeside(object, "pen_front", Order::Frame + 3);
    // The layers run back 20, follower 21, bars 22, front 23, which shuts the follower in. The
    // bars alone move with the object.
    Draw(object, "pen_bars", Order::Frame + 2);
    const std::string follower = thing["holds"].Text();
    AddFollower(stage, follower, object.LocalPosition() + Vec2{0, 0.08f}, Order::Frame + 1);
    if (follower != MG3::Names::AnimalFollow) return;
    Object& plea = Draw(stage, "plea", Order::Pin, object.LocalPosition() + Vec2{1.05f, 1.5f}).Owner();
    // Reuses the trap component for its animator; no sensor or tag is set, so the plea is no
    // hazard.
    plea.Add<MG3_Trap>().anim = plea.Add<Animator>("animators/farmrescue_plea");
}

void Kennel(Object& object, const Json& /*thing*/) {
    DrawBeside(object, "kennel", Order::Frame);
    // The bars at 31 cover a dog at 30. The dog is not added here and needs an entry of its own.
    Draw(object, "pen_bars", Order::Thing + 1);
}

void Rope(Object& object, const Json& thing) {
    std::vector<Vec2> points{Vec2{}};
    for (const Json& point : thing["through"].Items()) points.push_back(point.Point() - object.LocalPosition());
    // Pulleys go on the inner points alone: three points give one, and two or fewer give none.
    for (std::size_t bend = 1; bend + 1 < points.size(); ++bend) Draw(object, "pulley", Order::Frame + 3, points[bend]);
    auto& rope = object.Add<ShapeRenderer>();
    rope.sortingOrder = Order::Frame + 2;
    // The dark stroke comes first and the pale one, at half its width, over it, which leaves a rim
    // of 0.025 on each side.
    rope.AddStroke(points, 0.1f, Palette::Ink);
    rope.AddStroke(points, 0.05f, Color::Hex(0xe8c98a));
}

/// A solid timber from `at` to `to`.
void Beam(Object& object, const Json& thing) {
    const Vec2 span = thing["to"].Point() - object.LocalPosition();
    object.SetLocalRotation(Heading(span));
    SpriteRenderer& timber = Draw(object, "beam", Order::Frame + 1);
    timber.mode = SpriteRenderer::Mode::Sliced;
    // The length is measured from the thing's own place to `to`: from (0, 1) to (3, 5) it is 5.
    // Sliced mode goes with a size set by hand.
    timber.size = {Length(span), 0.24f};
    if (thing.Bool("solid", false)) AddSolid(object, {Length(span), 0.18f}, {Length(span) / 2, 0});
}

/// A sprite or a rig that touches nothing.
void Prop(Object& object, const Json& thing) {
    const std::string layer = thing.Text("layer", "");
    const int order = layer == "water" ? Order::Swimmer : layer == "front" ? Order::Thing + 2 : Order::Frame;
    // A rig takes precedence, and `sprite` is read only when the entry has none.
    if (thing.Has("rig")) {
        object.Add<Rig>("farmrescue/" + thing["rig"].Text(), order);
    } else {
        Draw(object, thing["sprite"].Text(), order);
    }
    if (thing.Has("animator")) object.Add<Animator>("animators/farmrescue_" + thing["animator"].Text());
}

// Wolf, tiger and leopard share a builder and differ by the rig that it loads under the kind's
// name; meat and fish share Bait in the same way.
const std::map<std::string_view, void (*)(Object&, const Json&)> Kinds{{"wolf", Beast},
                                                                       {"tiger", Beast},
                                                                       {"leopard", Beast},
                                                                       {"dog", Dog},
                                                                       {"crocodile", Crocodile},
                                                                       {"piranhas", Piranhas},
                                                                       {"stone", Stone},
                                                                       {"boulder", Boulder},
                                                                       {"cage", Cage},
                                                                       {"straw", Straw},
                                                                       {"anvil", Anvil},
                                                                       {"drill", Drill},
                                                                       {"log", Log},
                                                                       {"thorns", Thorns},
                                                                       {"jaws", Jaws},
                                                                       {"meat", Bait},
                                                                       {"fish", Bait},
                                                                       {"raft", Raft},
                                                                       {"gate", Gate},
                                                                       {"pen", Pen},
                                                                       {"sunken raft", SunkenRaft},
                                                                       {"kennel", Kennel},
                                                                       {"rope", Rope},
                                                                       {"beam", Beam},
                                                                       {"prop", Prop}};

}  // namespace

// Walks the table itself, so a kind added there is listed here without further work.
std::vector<std::string> ThingKinds() {
    std::vector<std::string> kinds;
    for (const auto& [kind, builder] : Kinds) kinds.emplace_back(kind);
    return kinds;
}

Object& AddThing(Object& stage, const Json& thing) {
    const std::string kind = thing["kind"].Text();
    const auto builder = Kinds.find(kind);
    // The search ends at end() for an unknown kind. Reject has to leave the function, since
    // `builder` is used right below.
    if (builder == Kinds.end()) thing["kind"].Reject("there is no such kind; docs/levels.md lists them");
    // The kind serves as the name if the entry gives none. Give a name where another part has to
    // find this thing by it.
    Object& object = stage.AddChild(thing.Text("name", kind), thing["at"].Point());
    object.SetLocalRotation(thing.Float("angle", 0));
    // Place and angle are set by now: the bait, the rope and the sunken raft read the place, and
    // the beam replaces the angle.
    builder->second(object, thing);
    if (thing.Has("sound")) object.Add<MG3_Entrance>().sound = thing["sound"].Text();
    return object;
}

}  // namespace FarmRescue
