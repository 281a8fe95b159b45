/*
 * Describes pens, plants and factories in constant tables and turns each row into a template whose
 * function assembles the object when it is called. The builders follow one course: a footprint
 * first, then the collider's shape, then a controller that is handed the pictures, effects and
 * countdown it works with. A pen row yields a second template, for the animal that is dragged, and
 * the two are tied by the product's name. The gold mine is no template: it is built straight into
 * the scene on a fixture from the map.
 */
#include "scenes/farm/Producers.h"

#include "data/DataManager.h"
#include "data/ProductName.h"
#include "data/tables/Names.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "farm/production/Cage.h"
#include "farm/production/CageController.h"
#include "farm/production/CountDownTime.h"
#include "farm/production/FactoryController.h"
#include "farm/production/FinishedProduct.h"
#include "farm/production/GoldMineManager.h"
#include "farm/production/OldTreeController.h"
#include "scenes/farm/Clearing.h"
#include "scenes/farm/Placeable.h"
#include "scenes/theme/Effects.h"
#include "services/audio/Sounds.h"

namespace {

// ---- What the families share

/// Endless: one picture after another drifts up and fades.
/// A sign of the producer's state, which goes where the producer is carried.
ParticleSettings Rising(std::string_view sprite, float size, float interval) {
    // The interval serves as the loop's duration and as the particle's lifetime, so one picture
    // has just faded out when the next one starts. A longer interval slows the whole sign down
    // without letting pictures overlap.
    return {.sprites = {Sprite::Named(sprite)},
            .duration = interval,
            .looping = true,
            .burst = 1,
            .followsObject = true,
            .lifetime = {interval},
            .speed = {0.2f, 0.3f},
            .direction = 75,
            .spread = 25,
            .size = {size},
            .sizeOverLife = {0.4f, 0.9f, 1, 1.1f},
            .alphaOverLife = {0, 1, 1, 1, 0}};
}

/// The footprint, reaching up to `eaves` and to its mirror image. It ends below the action picker, so that a drag does
/// not act in the moment in which it begins.
Shape BelowPicker(Vec2i size, Vec2 eaves) {
    // The points run round from the front corner: right corner, right eaves, left eaves, left
    // corner. Eaves of {0.7, 3.5} give a second point at {-0.7, 3.5}. Swapping two of them would
    // make the outline cross itself.
    return Shape::Polygon({{}, CellCorner({size.x, 0}), eaves, {-eaves.x, eaves.y}, CellCorner({0, size.y})});
}

// Scales the bubble and is also the side of the square collider on a factory's tray, so a change
// alters the look and the tap area together. The icon is drawn at 0.84 * 0.8 = 0.672.
constexpr float GoodsSide = 0.84f;

/// A product on a small bubble, in front of all that stands.
ItemProductComplite& AddGoods(Object& parent, Vec2 at) {
    // The animator sits on `Bubble`, the parent of both pictures, so bubble and icon move as one
    // while each keeps its own scale. The root stays free of it, and its position is where the
    // caller put it.
    Object& root = parent.AddChild("ItemProductComplite", at);
    Object& bubble = root.AddChild("Bubble");
    bubble.Add<Animator>("animators/goods_waiting");
    const auto addPicture = [&bubble](std::string name, Sprite sprite, float scale, int order) -> SpriteRenderer& {
        Object& object = bubble.AddChild(std::move(name));
        object.SetLocalScale(scale);
        SpriteRenderer& picture = object.Add<SpriteRenderer>(std::move(sprite), order);
        picture.sortingLayer = SortingLayer::Foreground;
        return picture;
    };
    // Orders -2 and -1 put the bubble behind its icon, and both behind whatever has order 0 or
    // more in the `Foreground` layer.
    addPicture("bg_thuhoach", Sprite::Named("ui/bubble"), GoodsSide, -2);
    ItemProductComplite& item = root.Add<ItemProductComplite>();
    item.sprIcon = addPicture("icon_Product", {}, GoodsSide * 0.8f, -1);
    // Goods start switched off and with an empty icon; a sprite has to be set before they are
    // shown.
    root.SetActive(false);
    return item;
}

// ---- Pens

struct Pen {
    // Names the pen's template, and its slug names the art.
    const char* name;
    // Names the template of the dragged animal, the rig and, with " Feed" added, the feed.
    const char* animal;
    // Given to the pen's controller and to the dragged animal alike; the two must agree for the
    // one to be matched with the other.
    const char* product;
    const char* sound;
    /// From the animal's feet.
    Vec2 head;
};

constexpr Pen Pens[]{{"Henhouse", "Chicken", "Egg", Sounds::Chicken, {0, 0.6f}},
                     {"Cow Pasture", "Cow", "Milk", Sounds::Cow, {-0.2f, 0.8f}},
                     {"Pig Pen", "Pig", "Bacon", Sounds::Pig, {-0.15f, 0.65f}},
                     {"Sheep Fold", "Sheep", "Fleece", Sounds::Sheep, {-0.15f, 0.7f}}};

/// Back to front, which is the order in which they are drawn.
constexpr Vec2 AnimalSpots[]{{-0.6f, 1.68f}, {0.7f, 1.65f},  {-1.25f, 1.3f},
                             {1.35f, 1.28f}, {-0.4f, 0.92f}, {0.48f, 0.76f}};

// The interval of the sleep sign comes from the spot: about 2.18 seconds at x = -1.25 and 3.05 at
// x = 1.35. It differs because no two spots share an x; a new spot should keep to that.
Cage& AddAnimal(Object& parent, const Pen& pen, Vec2 spot) {
    Object& root = parent.AddChild(pen.animal, spot);
    Cage& animal = root.Add<Cage>();
    animal.anim = root.AddChild("anim").Add<Rig>(Names::Slug(pen.animal));
    // They face away from the middle, which keeps their bowls apart.
    if (spot.x > 0) root.SetLocalScale({-1, 1});
    // No two breathe at the same pace.
    animal.EffectSleep = AddEffect(root, "EffectSleep", pen.head, Rising("fx/zzz", 0.45f, 2.6f + spot.x / 3)).Owner();
    animal.EffectChoAn = AddEffect(root, "EffectChoAn", pen.head, Rising("fx/heart", 0.34f, 1)).Owner();
    root.SetActive(false);
    return animal;
}

// The ground goes in before the front, because pictures added later are sorted in front. The
// animals are not added as sprites of the pen: each hands the pen's order a callback through which
// it sorts itself.
void BuildPen(Object& root, const Pen& pen) {
    constexpr Vec2i Size{4, 4};
    const std::string art = "farm/pens/" + Names::Slug(pen.name);
    const Placeable placeable = BuildPlaceable(root, Size);
    // It shares its order with the first animal.
    placeable.AddSprite("ground", Sprite::Named(art)).Owner().depth = 1;
    placeable.AddSprite("front", Sprite::Named(art + "_front"));
    // Replaces the diamond that `BuildPlaceable` put on the root.
    placeable.collider.shape = BelowPicker(Size, {0.7f, 3.5f});

    CageController& cage = root.Add<CageController>();
    cage.nameProduct = pen.product;
    cage.nameFeed = std::string(pen.animal) + " Feed";
    cage.nameSound = pen.sound;
    cage.squash = {.childScale = placeable.childScale, .vtScale = {0.94f, 0.9f}};
    cage.countDownTime = CountDownTime::AddTo(cage, &CageController::HandleEvent);
    Object& animalParent = placeable.childScale.AddChild("animalParent");
    for (const Vec2& spot : AnimalSpots) {
        Cage& animal = AddAnimal(animalParent, pen, spot);
        cage.listAnimal.emplace_back(animal);
        // The callback keeps a bare pointer to the animal. Both live under the pen's root and go
        // together; an animal must not be destroyed while the pen's order can still call it.
        placeable.order.cagesOder.emplace_back(std::bind_front(&Cage::ReloadOrder, &animal));
    }
}

// A kinematic body is moved by code and not by forces, and still lets the trigger circle meet
// other colliders. The collider ignores the pointer, so the carried animal does not catch the
// touch that carries it. The rig stands on its feet, hence the shift down, which brings its body
// over the circle.
void BuildAnimalDrag(Object& root, const Pen& pen) {
    root.tag = "AnimalDrag";
    root.Add<Body>(Body::Type::Kinematic);
    root.Add<Collider>(Shape::Circle(0.3f), true).takesPointer = false;
    root.Add<AnimalDrag>().nameProduct = pen.product;
    Object& picture = root.AddChild("anim", {0, -0.3f});
    picture.SetLocalScale(1.3f);
    picture.Add<Rig>(Names::Slug(pen.animal)).sortingLayer = SortingLayer::Foreground;
}

// ---- Trees and flowers

struct Plant {
    const char* name;
    // Also names the art, so "Rose Bush" is drawn from the slug of "Rose".
    const char* product;
    // Whether the plant gets a wilted picture and a clearing with the saw.
    bool wilts;
};

constexpr Plant Plants[]{{"Apple Tree", "Apple", true},          {"Cherry Tree", "Cherry", true},
                         {"Orange Tree", "Orange", true},        {"Peach Tree", "Peach", true},
                         {"Rose Bush", "Rose", false},           {"Tulip Bed", "Tulip", false},
                         {"Sunflower Patch", "Sunflower", false}};

void BuildPlant(Object& root, const Plant& plant) {
    const std::string art = "farm/plants/" + Names::Slug(plant.product);
    const Placeable placeable = BuildPlaceable(root, {2, 2});
    // The collider is fitted once, to the `_3` picture, although the plant starts out showing
    // `_1`.
    placeable.FitCollider(Sprite::Named(art + "_3"));

    OldTreeController& tree = root.Add<OldTreeController>();
    tree.nameProduct = plant.product;
    tree.plant = placeable.AddSprite("plant", Sprite::Named(art + "_1"));
    tree.tree = tree.plant->Owner();
    tree.box = placeable.collider;
    tree.building = placeable.building;
    tree.squash = {.childScale = placeable.childScale, .vtScale = {1.04f, 0.9f}};
    tree.countDownTime = CountDownTime::AddTo(tree, &OldTreeController::HandleEvent);
    // For a flower, `objWilted` and `anim` stay unset, so code that uses them has to allow for
    // that.
    if (!plant.wilts) return;

    tree.objWilted = placeable.AddSprite("objWilted", Sprite::Named(art + "_wilted")).Owner();
    tree.objWilted->SetActive(false);
    tree.anim = AddClearing(placeable, ProductName::Saw);
}

// ---- Factories

constexpr const char* Factories[]{"Bakery",          "Food Processor", "Popcorn Pot", "Dairy",      "Sugar Mill",
                                  "Country Kitchen", "Tailor",         "Taco Stand",  "Juice Press"};

/// Along the two front edges, from the corner outwards. No factory makes more kinds of goods.
constexpr Vec2 TraySpots[]{{0, 0}, {-0.8f, 0.32f}, {0.8f, 0.32f}, {-1.6f, 0.64f}, {1.6f, 0.64f}, {0, 0.84f}};

// The list keeps the order of `TraySpots`: the front corner first, then outwards in pairs, left
// before right, and last the spot above. The tray hangs on the factory's root and not on
// `childScale`, so a squash leaves the goods alone.
FinishedProduct& AddTray(Object& parent) {
    FinishedProduct& tray = parent.AddChild("finishedProduct", {0, 0.35f}).Add<FinishedProduct>();
    for (const Vec2& spot : TraySpots) {
        ItemProductComplite& item = AddGoods(tray.Owner(), spot);
        item.Owner().Add<Collider>(Shape::Rectangle(Vec2{GoodsSide}), true);
        tray.itemComplite.emplace_back(item);
    }
    return tray;
}

void BuildFactory(Object& root, const char* name) {
    constexpr Vec2i Size{3, 3};
    const std::string slug = Names::Slug(name);
    // This picture serves for measuring alone, for the collider and the roof's height; what is
    // drawn is the rig.
    const Sprite body = Sprite::Named("farm/factories/" + slug + "_body");
    const Placeable placeable = BuildPlaceable(root, Size);
    placeable.FitCollider(body);

    FactoryController& factory = root.Add<FactoryController>();
    factory.nameFactory = name;
    factory.anim = placeable.AddRig("anim", slug);
    factory.squash = {.childScale = placeable.childScale, .vtScale = {0.94f, 0.9f}};
    factory.effect = AddEffect(root, "effect", {0, 2}, Effects::Glitter()).Owner();
    // From art units to world units. With a roof at 3, the sleep sign rises from 2.3, a little
    // below the top.
    const float roof = body.Frame().max.y / ArtUnitsPerWorldUnit;
    factory.effectSleep = AddEffect(root, "effectSleep", {0.7f, roof - 0.7f}, Rising("fx/zzz", 0.8f, 2.4f)).Owner();
    factory.finishedProduct = AddTray(root);

    // A child of its own, because the root's collider already takes the taps. This one ignores the
    // pointer and so leaves them to the root, while dragged things can still meet it.
    Object& intake = root.AddChild("FactoryIntake");
    intake.Add<FactoryIntake>();
    intake.Add<Collider>(BelowPicker(Size, {1.3f, 2.4f}), true).takesPointer = false;
}

}  // namespace

// Four pens with two templates each, seven plants and nine factories make 24. The functions refer
// to rows of the constant tables, which last as long as the program, so the templates may be
// copied and kept. A table built inside this function would leave them dangling.
std::vector<Template> ProducerTemplates() {
    std::vector<Template> templates;
    for (const Pen& pen : Pens) {
        templates.emplace_back(pen.name, [&pen](Object& root) { BuildPen(root, pen); });
        templates.emplace_back(pen.animal, [&pen](Object& root) { BuildAnimalDrag(root, pen); });
    }
    for (const Plant& plant : Plants) {
        templates.emplace_back(plant.name, [&plant](Object& root) { BuildPlant(root, plant); });
    }
    for (const char* name : Factories) {
        templates.emplace_back(name, [name](Object& root) { BuildFactory(root, name); });
    }
    return templates;
}

void AddGoldMine(Object& scene, const MapFixture& fixture) {
    // From the front corner. The camera centres on `childScale`, so that goes to the middle of the mine.
    constexpr Vec2 Middle{0, 1.5f};
    constexpr Vec2 PickStrike{0.1f, 0.96f};
    constexpr Vec2 YieldSpots[]{{-0.9f, 1.1f}, {0, 1.35f}, {0.9f, 1.1f}};

    const Placeable placeable = AddFixture(scene, fixture);
    GoldMineManager& mine = placeable.root.Add<GoldMineManager>();
    mine.nameProducts = DataManager::GameConfig()->nameProducts;
    mine.countDownTime = CountDownTime::AddTo(mine, &GoldMineManager::EventCoundown);
    // Just the target is set here; the strength of the squash keeps its default.
    mine.squash.childScale = placeable.childScale;
    mine.objLock = placeable.AddSprite("objLock", Sprite::Named("farm/fixed/gold_mine_locked")).Owner();
    mine.anim = placeable.AddRig("objActive", "gold_mine");
    mine.objActive = mine.anim->Owner();
    placeable.childScale.SetLocalPosition(Middle);
    // Undoes the shift of `childScale`: 1.5 up and 1.5 down leaves both looks on the front corner,
    // in line with the collider. If `Middle` changes, both steps follow it.
    for (Object* look : {mine.objLock, mine.objActive}) look->SetLocalPosition(-Middle);

    ParticleSettings chips = Effects::Debris("fx/pebble");
    chips.burst = 4;
    mine.fxExpoit = AddBurst(placeable.root, "fxExpoit", PickStrike, chips);
    for (const ParticleSettings& settings : {Effects::Confetti(), Effects::Sparkles()}) {
        mine.partical.emplace_back(AddEffect(placeable.root, "partical", Middle, settings).Owner());
    }
    // The spots count from the middle, while the goods hang on the root: {-0.9, 1.1} becomes
    // {-0.9, 2.6}.
    for (const Vec2& spot : YieldSpots) mine.itemComplites.emplace_back(AddGoods(placeable.root, Middle + spot));
}
