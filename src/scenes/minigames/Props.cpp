/*
 * Supplies the building blocks that level builders put together: sprites, colliders, scenery,
 * cages, hints, captions and particle bursts. AddPicture is the base of nearly every visible
 * piece; Spread, Lengthen and Stretch then size it, and the scenery functions combine these into
 * strips and layers. Sizes are in world units, while sprites measure themselves in art units, so
 * the helpers convert between the two. A cage is used in two steps: DressCage creates named
 * children, and OpenCage later finds them by those names.
 */
#include "scenes/minigames/Props.h"

#include "data/DataManager.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "minigames/BackdropLayer.h"
#include "minigames/HintHand.h"
#include "minigames/MiniGameHost.h"
#include "scenes/theme/Effects.h"
#include "scenes/theme/Style.h"

namespace {

/// The widest view, 21:9, with room for a shake.
constexpr float BackdropWidth = 26;
/// How far the plain colour under a strip reaches down.
constexpr float FillDepth = 12;

constexpr Color DeepSoil = Color::Hex(0x7d4c24);
constexpr float TrailSpacing = 0.42f;

// The name also picks the sky sprite, "minigame/sky_" and the name, so a new kind of light needs a
// sprite to match.
struct Daylight {
    std::string_view name;
    Vec2 sun;
    Color tint;
};

const Daylight& DaylightNamed(std::string_view name) {
    static const Daylight all[] = {{"dawn", {-7.2f, 0.3f}, Color::Hex(0xfff1f0)},
                                   {"noon", {-6.4f, 2.5f}, Color::White()},
                                   {"evening", {-3.4f, -0.2f}, Color::Hex(0xffdcc4)}};
    for (const Daylight& daylight : all) {
        if (daylight.name == name) return daylight;
    }
    // An unknown light is an error and does not fall back to noon, so a misspelt name in a level
    // shows up at once.
    Fail("there is no light \"{}\": use dawn, noon or evening", name);
}

// `name` serves as both the object's name and the sprite's name under "minigame/".
SpriteRenderer& AddStrip(Object& parent, const std::string& name, Vec2 at, float width, int order) {
    SpriteRenderer& strip = AddPicture(parent, name, "minigame/" + name, at, order);
    Lengthen(strip, SpriteRenderer::Mode::Tiled, width);
    return strip;
}

void Stretch(SpriteRenderer& picture, Vec2 size) {
    // Divides the wanted size by the sprite's own size in world units: a sprite 2 units wide that
    // is stretched to 26 gets an x scale of 13. This replaces the object's scale and also affects
    // its children, unlike Spread, which sets the picture's size.
    picture.Owner().SetLocalScale(size * ArtUnitsPerWorldUnit / picture.sprite.Size());
}

/// Continues a strip downward in one colour, starting just behind its lower edge.
void FillBelow(const SpriteRenderer& strip, Color color) {
    // The fill overlaps the strip by 0.1 so that no seam shows. With the strip's lower edge at -1,
    // the top is -0.9, the centre -6.9 and the bottom -12.9.
    const float top = strip.sprite.Frame().min.y / ArtUnitsPerWorldUnit + 0.1f;
    SpriteRenderer& fill = AddPicture(strip.Owner(), "fill", "ui/white", {0, top - FillDepth / 2}, strip.sortingOrder);
    // Copies the layer that the strip has now, so MakeLayer has to run on the strip before this
    // does. As the sorting order is equal too, the depth below is what keeps the fill behind the
    // strip.
    fill.sortingLayer = strip.sortingLayer;
    fill.color = color;
    fill.Owner().depth = 1;
    Stretch(fill, {strip.size.x, FillDepth});
}

BackdropLayer& MakeLayer(SpriteRenderer& picture, float nearness) {
    picture.sortingLayer = SortingLayer::Background;
    BackdropLayer& layer = picture.Owner().Add<BackdropLayer>();
    layer.nearness = nearness;
    // Only tiled pictures are handed over as a strip, so the mode must be set before this call.
    // The sky and the sun are plain pictures and go without.
    if (picture.mode == SpriteRenderer::Mode::Tiled) layer.strip = picture;
    return layer;
}

void AddTrail(Object& hint, const std::vector<Vec2>& points) {
    // The distance to the next dot is carried over from leg to leg, so the spacing stays even
    // around corners. With two legs of length 1, dots fall at 0.42 and 0.84 on the first; 1.26 is
    // left, so the second starts at 0.26. A single point gives no dots, and a leg of length zero
    // is skipped before anything is divided by it.
    float along = TrailSpacing;
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        const float length = Distance(points[leg - 1], points[leg]);
        for (; along < length; along += TrailSpacing) {
            const Vec2 at = Lerp(points[leg - 1], points[leg], along / length);
            AddPicture(hint, "dot", "minigame/trail_dot", at, 0).sortingLayer = SortingLayer::Foreground;
        }
        along -= length;
    }
}

}  // namespace

SpriteRenderer& AddPicture(Object& parent, std::string name, const std::string& sprite, Vec2 at, int order) {
    return parent.AddChild(std::move(name), at).Add<SpriteRenderer>(Sprite::Named(sprite), order);
}

void Spread(SpriteRenderer& picture, SpriteRenderer::Mode mode, Vec2 size) {
    picture.mode = mode;
    picture.size = size;
}

void Lengthen(SpriteRenderer& picture, SpriteRenderer::Mode mode, float length) {
    Spread(picture, mode, {length, picture.sprite.Size().y / ArtUnitsPerWorldUnit});
}

Collider& AddSolid(Object& object, Shape shape) {
    Collider& collider = object.Add<Collider>(std::move(shape));
    collider.takesPointer = false;
    return collider;
}

Collider& AddSensor(Object& object, Shape shape) {
    // Builds on AddSolid, so a sensor lets the pointer through as well.
    Collider& collider = AddSolid(object, std::move(shape));
    collider.isTrigger = true;
    return collider;
}

Object& AddBackdrop(Object& parent, float horizon, const std::string& light) {
    const Daylight& daylight = DaylightNamed(light);
    Object& backdrop = parent.AddChild("backdrop");
    // The orders run from -70 for the sky to -20 for the trees, back to front, and nearness grows
    // the same way from 0 to 0.6.
    SpriteRenderer& sky = AddPicture(backdrop, "sky", "minigame/sky_" + light, {}, -70);
    Stretch(sky, {BackdropWidth, 11});
    MakeLayer(sky, 0);
    MakeLayer(AddPicture(backdrop, "sun", "minigame/sun", daylight.sun, -60), 0);
    MakeLayer(AddStrip(backdrop, "clouds", {0, 2.7f}, BackdropWidth, -50), 0.05f).drift = 0.12f;
    MakeLayer(AddStrip(backdrop, "mountains", {0, horizon}, BackdropWidth, -40), 0.15f);
    SpriteRenderer& farmland = AddStrip(backdrop, "farmland", {0, horizon}, BackdropWidth, -30);
    MakeLayer(farmland, 0.3f);
    FillBelow(farmland, Palette::Grass);
    SpriteRenderer& trees = AddStrip(backdrop, "trees", {0, horizon}, BackdropWidth, -20);
    MakeLayer(trees, 0.6f);
    FillBelow(trees, Palette::Grass);
    // Runs last because it must also reach the fills, which are children of their strips. The sky
    // is left out, since each light has a sky sprite of its own.
    backdrop.ForEachInTree([&](Object& layer) {
        auto* picture = layer.Find<SpriteRenderer>();
        if (picture && picture != &sky) picture->color = picture->color * daylight.tint;
    });
    return backdrop;
}

Object& AddGround(Object& parent, float left, float right, float top, int order) {
    // The strip is placed by its middle: from -4 to 10 it is centred at 3 and 14 wide.
    SpriteRenderer& ground = AddStrip(parent, "ground", {(left + right) / 2, top}, right - left, order);
    FillBelow(ground, DeepSoil);
    return ground.Owner();
}

void DressCage(Object& cage, const std::string& animal, int order) {
    AddPicture(cage, "back", "minigame/cage_back", {}, order);
    // The animal is drawn between the back, at `order`, and the bars, at `order` + 2. Its child
    // name is the shared constant by which OpenCage finds it.
    Object& captive = cage.AddChild(MiniGameHost::CaptiveName, {0, 0.2f});
    captive.SetLocalScale(animal == "cow" ? 0.9f : 1.15f);
    captive.Add<Rig>(animal, order + 1);
    AddPicture(cage, "bars", "minigame/cage_front", {}, order + 2);
}

void OpenCage(Object& cage) {
    constexpr float FlightSeconds = 0.6f;
    for (const char* name : {"back", "bars"}) {
        // Needs a cage that DressCage has dressed, as the pieces are looked up by the names given
        // there.
        Object& piece = *cage.FindChild(name);
        SpriteRenderer& picture = piece.Get<SpriteRenderer>();
        Tweens::MoveLocal(piece, {0.5f, 1.8f}, FlightSeconds);
        Tweens::Rotate(piece, -30, FlightSeconds);
        Tweens::Field(picture, picture.color.a, 0, FlightSeconds).SetEase(Ease::InQuad);
    }
    Object& captive = *cage.FindChild(MiniGameHost::CaptiveName);
    // Brings the animal from 0.2 down to the base of the cage first, so that each hop starts on
    // the floor. It rises 0.5 in a quarter of a second, comes back in the same time, and repeats
    // without end.
    captive.SetLocalPosition({});
    Tweens::MoveLocal(captive, {0, 0.5f}, 0.25f).SetLoops(Tween::Forever, Tween::Loop::Yoyo);
}

Object& AddHint(Object& parent, std::string name, std::vector<Vec2> points) {
    Object& hint = parent.AddChild(std::move(name));
    // The trail and the hand's starting place read the points before they are moved into the
    // gesture below, so keep this order. At least one point is required.
    AddTrail(hint, points);
    SpriteRenderer& hand = AddPicture(hint, "hand", "ui/icons/hand", points.front(), 10);
    hand.sortingLayer = SortingLayer::Foreground;
    HintHand& gesture = hand.Owner().Add<HintHand>();
    gesture.hand = hand;
    gesture.points = std::move(points);
    return hint;
}

void AddCaption(Object& parent, const std::string& english, Vec2 at, float width, int order) {
    SpriteRenderer& bubble = AddPicture(parent, "bubble", "ui/bubble", at, order);
    // Sets the picture's size and leaves the object's scale alone, so the text, a child of the
    // bubble, is not stretched along with it.
    Spread(bubble, SpriteRenderer::Mode::Sliced, {width, 1.15f});
    WorldText& rule = bubble.Owner().AddChild("rule").Add<WorldText>(Translate(english), TextStyle{.size = 44});
    rule.color = Palette::Ink;
    rule.sortingOrder = order + 1;
}

ParticleSystem& AddHearts(Object& parent, std::string name, Vec2 at) {
    ParticleSettings hearts;
    hearts.sprites = {Sprite::Named("fx/heart")};
    hearts.looping = true;
    hearts.burst = 3;
    hearts.rate = 4;
    hearts.spawnRadius = 0.4f;
    hearts.lifetime = {1.1f, 1.6f};
    hearts.speed = {1, 2};
    hearts.spread = 80;
    hearts.size = {0.35f, 0.6f};
    // A small tilt keeps the hearts upright, whereas the puffs below may start at any angle, which
    // hides that they share one sprite.
    hearts.rotation = {-20, 20};
    hearts.sizeOverLife = {0.3f, 1, 1, 0.9f};
    return AddEffect(parent, std::move(name), at, std::move(hearts));
}

ParticleSystem& AddPuff(Object& parent, std::string name, Vec2 at, Color color) {
    ParticleSettings puff;
    puff.sprites = {Sprite::Named("fx/puff")};
    puff.colors = {color};
    puff.burst = 12;
    puff.spawnRadius = 0.3f;
    puff.lifetime = {0.35f, 0.5f};
    puff.speed = {1.5f, 3.2f};
    puff.drag = 4;
    puff.size = {0.5f, 0.9f};
    puff.rotation = {0, 360};
    puff.sizeOverLife = {0.5f, 1, 1.1f, 0.6f};
    return AddEffect(parent, std::move(name), at, std::move(puff));
}

ParticleSystem& AddStarBurst(Object& parent, std::string name, Vec2 at) {
    ParticleSettings stars;
    stars.sprites = {Sprite::Named("fx/star"), Sprite::Named("fx/sparkle")};
    stars.burst = 16;
    stars.lifetime = {0.35f, 0.5f};
    stars.speed = {3, 6};
    stars.drag = 4;
    stars.size = {0.25f, 0.5f};
    stars.spin = {-300, 300};
    return AddEffect(parent, std::move(name), at, std::move(stars));
}
