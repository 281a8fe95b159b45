/*
 * Assembles a whole rescue level from its JSON and offers the set as templates. BuildLevel goes
 * from stage and cage to the hero with her tally, then pieces, pins and the hint. The order
 * matters, because pins find doors and targets by object name and the hint visits the finished
 * pins. In play, a pin's `pulled` signal drives both the tally and the fading of the pin's
 * picture.
 */
#include "scenes/minigames/rescue/RescueLevels.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/rescue/MNG2_Key.h"
#include "minigames/rescue/MNG2_Player.h"
#include "minigames/rescue/PinTally.h"
#include "scenes/minigames/Levels.h"
#include "scenes/minigames/Props.h"
#include "scenes/minigames/rescue/Pieces.h"
#include "scenes/minigames/rescue/Stage.h"

namespace Rescue {

namespace {

/// From the centre of a pin's ring to its rim, where the shaft begins.
constexpr float RingRadius = 0.38f;
constexpr float ShaftThickness = 0.18f;
/// Wide enough for a finger.
constexpr float GripThickness = 0.85f;
constexpr float PinFadeSeconds = 0.2f;
constexpr Vec2 CaptionPlace{0, -4.15f};
constexpr float CaptionWidth = 10.8f;
constexpr float PadlockSpacing = 0.55f;

PinTally& AddTally(MNG2_Player& hero) {
    SpriteRenderer& bubble = AddPicture(hero.Owner(), "tally", "rescue/bubble", {0, 1.65f}, Order::Roof + 2);
    // The distance between the centres of the first and last ring. For three pins it is twice the
    // spacing, with rings at minus one, zero and plus one spacing; for one pin it is 0 and the
    // ring sits in the middle.
    const float row = PinTally::Spacing * static_cast<float>(hero.keyToMove - 1);
    Spread(bubble, SpriteRenderer::Mode::Sliced, {row + 0.85f, 0.72f});
    AddPicture(bubble.Owner(), "tail", "rescue/bubble_tail", {-0.15f, -0.44f}, bubble.sortingOrder);
    PinTally& tally = bubble.Owner().Add<PinTally>();
    tally.bubble = bubble;
    for (int ring = 0; ring < hero.keyToMove; ++ring) {
        const Vec2 at{PinTally::Spacing * static_cast<float>(ring) - row / 2, 0};
        tally.rings.emplace_back(
            AddPicture(bubble.Owner(), "ring", "rescue/ring", at, bubble.sortingOrder + 1).Owner());
    }
    return tally;
}

/// A pin lies along its object's x axis, with the origin in its ring.
MNG2_Key& AddPin(Object& root, const std::string& name, Vec2 ring, Vec2 tip) {
    const float length = Distance(ring, tip);
    Object& pin = root.AddChild(name, ring);
    pin.SetLocalRotation(Heading(tip - ring));
    if (tip.x < ring.x) pin.SetLocalScale({1, -1});  // Keeps its shine on top.
    // The broad trigger takes in ring and shaft, while the solid box leaves out the ring. At a
    // length of 3 they span -0.38 to 3 and 0.38 to 3. Ring and tip must be more than `RingRadius`
    // apart, or no shaft is left.
    pin.Add<Collider>(Shape::Rectangle({length + RingRadius, GripThickness}, {(length - RingRadius) / 2, 0}), true);
    AddSolid(pin, Shape::Rectangle({length - RingRadius, ShaftThickness}, {(length + RingRadius) / 2, 0}));

    SpriteRenderer& picture = AddPicture(pin, "picture", "rescue/pin", {}, Order::Pin);
    const Box frame = picture.sprite.Frame();
    Spread(picture, SpriteRenderer::Mode::Sliced, {length + RingRadius, frame.Size().y / ArtUnitsPerWorldUnit});
    // Brings the picture's left edge to -0.38, the ring's outer rim, wherever the sprite's own
    // origin lies. It uses the picture's size, so it has to follow Spread.
    picture.Owner().SetLocalPosition({-frame.min.x / frame.Size().x * picture.size.x - RingRadius, 0});

    MNG2_Key& key = pin.Add<MNG2_Key>();
    // Backs the pin out along its own line by the length of its shaft. With the ring at (0, 0) and
    // the tip at (3, 0) the target is (-2.62, 0), which leaves the tip at 0.38, where the shaft
    // used to begin.
    key.doMove = ring - Normalized(tip - ring) * (length - RingRadius);
    key.pulled.Connect(&picture, [&picture] {
        // The delay lets the fade end `SlideSeconds` after the pull, so that time must not be
        // shorter than the fade.
        Tweens::Field(picture, picture.color.a, 0, PinFadeSeconds).SetDelay(MNG2_Key::SlideSeconds - PinFadeSeconds);
    });
    return key;
}

Object& Named(const Object& root, const Json& name) {
    Object* found = root.FindChild(name.Text());
    if (!found) name.Reject("names no piece of this level");
    return *found;
}

/// Hangs one padlock on the pin and its twin on the door.
void Lock(MNG2_Cua& door, MNG2_Key& key) {
    // Counts the keys the door already has, so it must be read before this one is added. The first
    // padlock hangs at 1.45, the second at 0.9, the third at 0.35.
    const Vec2 onDoor{0, 1.45f - PadlockSpacing * static_cast<float>(door.keys.size())};
    Object& onPin = AddPicture(key.Owner(), "padlock", "rescue/padlock", {0, -0.42f}, Order::Pin + 1).Owner();
    key.khoas = {onPin, AddPicture(door.Owner(), "padlock", "rescue/padlock", onDoor, Order::Foe - 1).Owner()};
    door.keys.emplace_back(key);
}

void Tie(Object& root, MNG2_Key& key, const Json& pin) {
    if (pin.Has("locks")) Lock(Named(root, pin["locks"]).Get<MNG2_Cua>(), key);
    if (pin.Has("eventsNe")) {
        key.eventsNe = Named(root, pin["eventsNe"]);
        key.nameFunction = pin["nameFunction"].Text();
        key.fieldFuntion = pin.Float("fieldFuntion", 0);
        // Appended after Lock, which replaces the whole list. The other way round, a pin with both
        // a door and a rope would lose the rope.
        key.khoas.emplace_back(AddRope(root, pin["rope"]));
    }
}

/// A caption, perhaps with a hand that taps a pin. The first pull takes it away.
void AddLesson(Object& root, const Json& hint) {
    Object& lesson = hint.Has("tap") ? AddHint(root, "tutorial", {Named(root, hint["tap"]).LocalPosition()})
                                     : root.AddChild("tutorial");
    AddCaption(lesson, hint["text"].Text(), CaptionPlace, CaptionWidth, Order::Water + 2);
    // Pins are direct children of the root, so one pass finds them. They share one lesson,
    // whichever is pulled first.
    for (const Object* child : root.Children()) {
        if (MNG2_Key* key = child->Find<MNG2_Key>()) key->tutorial = lesson;
    }
}

void BuildLevel(Object& root, const Json& level) {
    AddStage(root, level);
    AddCage(root, level["cage"]);
    PinTally& tally = AddTally(AddHero(root, level["hero"]));
    for (const Json& piece : level.Items("pieces")) AddPiece(root, piece);
    for (const auto& [name, pin] : level["pins"].Members()) {
        MNG2_Key& key = AddPin(root, name, pin["ring"].Point(), pin["tip"].Point());
        key.pulled.Connect(&tally, &PinTally::CountPull);
        Tie(root, key, pin);
    }
    if (level.Has("hint")) AddLesson(root, level["hint"]);
}

}  // namespace

std::vector<Template> Levels() { return LoadLevels("rescue", BuildLevel); }

}  // namespace Rescue
