/*
 * Turns the pins, handles and dial of a level file into things that the player can touch. What
 * reacts to touch goes under one object, "activeHandle", which starts switched off, while the
 * parts that belong to the scenery go on the stage and are visible from the start. AddControls
 * makes the pins first, then the handles and then the dial, because a handle can disable controls
 * that already exist by name. Beckon ties the look of each control to its collider.
 */
#include "scenes/minigames/farmrescue/Controls.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/EnumNames.h"
#include "minigames/farmrescue/MG3_Key.h"
#include "minigames/farmrescue/MG3_Looks.h"
#include "minigames/farmrescue/MG3_MouseDownHandle.h"
#include "minigames/farmrescue/MG3_Rotate.h"
#include "scenes/minigames/Props.h"
#include "scenes/minigames/farmrescue/Pieces.h"
#include "scenes/minigames/farmrescue/Stage.h"

namespace FarmRescue {
namespace {

constexpr float PinThickness = 0.16f;
/// How far a pin's touch area reaches around its head and beside its shaft.
constexpr float PinGrip = 0.45f;
constexpr float BubbleRadius = 0.65f;
constexpr float DialReach = 1.8f;
constexpr float BadgeDistance = 1.3f;
/// Between two directions.
constexpr float DialRest = 45;

/// `look` springs up with the controls, throbs, and vanishes when `box` is disabled.
void Beckon(Object& look, Collider& box) {
    auto& watcher = look.Add<MG3_ColliderLook>();
    watcher.box = box;
    watcher.anim = look.Add<Animator>("animators/farmrescue_bubble");
}

/// The pin itself, pointing away from its head along -x.
Object& AddPinBody(Object& stage, const Json& pin, MG3_Key& key) {
    const float length = pin["length"].Float();
    Object& body = stage.AddChild("pin", pin["at"].Point());
    body.SetLocalRotation(pin.Float("angle", 0));
    // The head takes up the first 0.3, so the shaft starts there and is that much shorter: a pin
    // of length 3 has a shaft of 2.7 that ends at -3.
    SpriteRenderer& shaft = AddPicture(body, "shaft", "farmrescue/pin_shaft", {-0.3f, 0}, Order::Pin);
    Lengthen(shaft, SpriteRenderer::Mode::Sliced, length - 0.3f);
    key.spr = {shaft, AddPicture(body, "head", "farmrescue/pin_head", {}, Order::Pin + 1)};
    // Only a pin that holds something gets a solid body, from its head to its tip. Otherwise other
    // objects pass through it.
    if (pin.Bool("holds", false)) AddSolid(body, Shape::Rectangle({length, PinThickness}, {-length / 2, 0}));
    if (pin.Has("carries")) {
        Object& load = AddPiece(stage, pin["carries"]);
        // The load is placed in stage coordinates and then hung on the turned pin. Keeping its
        // world place stops it from jumping, and from then on it travels with the pin.
        load.SetParent(&body, Object::Keep::WorldPlace);
        // Puts the load's picture at the front of the list, ahead of the shaft and the head.
        if (pin["carries"].Bool("fades", false)) key.spr.insert(key.spr.begin(), load.FindBelow<SpriteRenderer>());
    }
    return body;
}

void AddPin(Object& stage, Object& controls, const Json& pin) {
    const Vec2 head = pin["at"].Point();
    const float angle = pin.Float("angle", 0);
    const float length = pin["length"].Float();
    // This is the touchable half of the pin, with the same place and angle as the body on the
    // stage. As they are separate objects, the pin can be seen while the controls are still
    // switched off.
    Object& object = controls.AddChild(pin["name"].Text(), head);
    object.SetLocalRotation(angle);

    auto& key = object.Add<MG3_Key>();
    key.child = AddPinBody(stage, pin, key);
    // The shaft points along -x, so the pin is pulled out along +x, by its own length unless the
    // level says otherwise. A head at (1, 2) with angle 90 and length 3 ends at (1, 5).
    key.posTo = stage.AddChild("posTo", head + Direction(angle) * pin.Float("travel", length));
    key.timeTo = pin.Float("seconds", key.timeTo);
    // The touch area runs from the tip to 0.45 beyond the head. For length 3 it is 3.45 wide and
    // centred at -1.275, so it spans -3 to 0.45, and it is 0.9 high, far thicker than the shaft.
    key.box =
        object.Add<Collider>(Shape::Rectangle({length + PinGrip, 2 * PinGrip}, {(PinGrip - length) / 2, 0}), true);
    key.nameObjectAction = pin.Text("posts", "");
    // The level gives a place for the hero's feet; the lift turns it into one for the hero's
    // object.
    if (pin.Has("sends")) key.posPlayerMoveTo = stage.AddChild("detour", pin["sends"].Point() + HeroLift);

    SpriteRenderer& halo = AddPicture(object, "halo", "farmrescue/halo", {}, Order::Pin - 1);
    Beckon(halo.Owner(), *key.box);
}

MG3_MouseHandle KindOf(const Json& handle) {
    const auto kind = ParseEnum<MG3_MouseHandle>(handle["kind"].Text());
    if (!kind) handle["kind"].Reject("a handle is Eat, Rock, Fail, Saw, Fire or Raft");
    return *kind;
}

MG3_MouseDownHandle& AddHandle(Object& stage, Object& controls, const Json& entry) {
    const std::string name = entry["name"].Text();
    Object& object = controls.AddChild(name, entry["at"].Point());
    Collider& box = object.Add<Collider>(Shape::Circle(BubbleRadius), true);
    Object& bubble = AddPicture(object, "bubble", "farmrescue/bubble", {}, Order::Control).Owner();
    AddPicture(bubble, "icon", "farmrescue/icons/" + entry["icon"].Text(), {}, Order::Control + 1);
    Beckon(bubble, box);

    auto& handle = object.Add<MG3_MouseDownHandle>();
    handle.mG3_Mouse = KindOf(entry);
    handle.nameHandle = entry.Text("posts", "");
    handle.boxs = {box};
    handle.objHandle = AddPiece(stage, entry["shows"]);
    // The piece is built together with the level but stays hidden until the handle brings it out.
    handle.objHandle->SetActive(false);
    return handle;
}

void AddHandles(Object& stage, Object& controls, const std::vector<Json>& entries) {
    std::vector<MG3_MouseDownHandle*> handles;
    handles.reserve(entries.size());
    // All handles are made before any names are looked up, so an entry can disable one that comes
    // later in the list. Pins exist by now too, but the dial does not, so its arrow cannot be
    // named.
    for (const Json& entry : entries) handles.push_back(&AddHandle(stage, controls, entry));
    for (std::size_t index = 0; index < entries.size(); ++index) {
        for (const Json& name : entries[index].Items("disables")) {
            const Object* other = stage.FindChild(name.Text());
            if (!other) name.Reject("nothing in the level has this name");
            // Joins the handle's own collider, which is already first in the list.
            handles[index]->boxs.emplace_back(other->Get<Collider>());
        }
    }
}

void AddDialCoach(Object& controls, Vec2 centre) {
    constexpr float Radius = 0.75f;
    constexpr float Step = 15;
    std::vector<Vec2> sweep;
    // Goes from 135 to 270 degrees in steps of 15, which makes ten points: the hand sweeps from
    // the upper left, past the left, to straight down.
    for (float angle = 90 + DialRest; angle <= 270; angle += Step) sweep.push_back(centre + Direction(angle) * Radius);
    Object& coach = AddHint(controls, "coach", std::move(sweep));
    coach.Add<MG3_DialCoach>();
    Object& note = coach.AddChild("note", CaptionPlace);
    // Undoes the scale of the stage, so that the caption keeps its size in world units.
    note.SetLocalScale(1 / StageScale);
    AddCaption(note, "Turn the arrow to a picture!", {}, 8.4f, Order::Control);
}

/// A badge at each of its directions shows what turning the arrow there does.
void AddDial(Object& stage, Object& controls, const Json& dial) {
    const Vec2 centre = dial["at"].Point();
    AddPicture(stage, "dial", "farmrescue/dial", centre, Order::Pin);
    AddPicture(stage, "post", "farmrescue/dial_post", {centre.x, centre.y - 2.6f}, Order::Scenery + 1);
    float angle = 0;
    for (const char* direction : {"right", "up", "left", "down"}) {
        // The angle moves on even when the direction is skipped below, so each name keeps its own
        // quarter. With just "left" in the level, its badge still lands at 180 degrees, 1.3 to the
        // left of the centre.
        const Vec2 at = centre + Direction(std::exchange(angle, angle + 90)) * BadgeDistance;
        if (!dial.Has(direction)) continue;
        Object& badge = AddPicture(stage, direction, "farmrescue/badge", at, Order::Pin + 1).Owner();
        AddPicture(badge, "icon", "farmrescue/icons/" + dial[direction].Text(), {}, Order::Pin + 2);
    }
    Object& arrow = controls.AddChild("arrow", centre);
    // Starts halfway between right and up, so that the arrow points at no badge before the player
    // turns it.
    arrow.SetLocalRotation(DialRest);
    // The grip reaches 1.8, beyond the badge centres at 1.3, so a drag can begin on a badge as
    // well as on the arrow.
    Collider& grip = arrow.Add<Collider>(Shape::Circle(DialReach), true);
    Beckon(AddPicture(arrow, "tip", "farmrescue/dial_arrow", {}, Order::Pin + 3).Owner(), grip);
    arrow.Add<MG3_Rotate>();
    if (dial.Bool("coach", false)) AddDialCoach(controls, centre);
}

}  // namespace

Object& AddControls(Object& stage, const Json& level) {
    Object& controls = stage.AddChild("activeHandle");
    for (const Json& pin : level.Items("pins")) AddPin(stage, controls, pin);
    AddHandles(stage, controls, level.Items("handles"));
    if (level.Has("dial")) AddDial(stage, controls, level["dial"]);
    // Switched off once everything is in place. The caller switches the returned object on when
    // the player may act.
    controls.SetActive(false);
    return controls;
}

}  // namespace FarmRescue
