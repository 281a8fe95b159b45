/*
 * Builds the tower game's levels from Json: a tower of foes, the hero's house and a caged captive.
 * Levels passes BuildLevel to LoadLevels, and BuildLevel lays the ground, then the tower, cage,
 * house and hero, and a lesson if the level has a hint. The builders also wire the game
 * components, handing each Enemy, Floor and Player the rigs, badges and effects it drives. Sizes
 * hang together through the constants: hero size, foe spacing and floor height decide who touches
 * whom, so none of them can change alone.
 */
#include "scenes/minigames/tower/TowerLevels.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "minigames/MinigameChuong.h"
#include "minigames/tower/Enemy.h"
#include "minigames/tower/EventAnimation.h"
#include "minigames/tower/Floor.h"
#include "minigames/tower/Player.h"
#include "scenes/minigames/Levels.h"
#include "scenes/minigames/Props.h"

namespace Tower {

namespace {

/// Back to front.
namespace Order {
constexpr int Ground = 0;
constexpr int Building = 1;
constexpr int Roof = 8;
constexpr int Cage = 9;
constexpr int Foe = 20;
constexpr int Hero = 30;
// On the canvas layer, under the host's screen. A floor's highlight must not hide a number.
constexpr int Select = -20;
constexpr int FoeBadge = -18;
constexpr int HeroBadge = -16;
}  // namespace Order

constexpr float GroundY = -4.25f;
constexpr Vec2 HouseBase{-4.9f, GroundY + 0.4f};
constexpr float HouseGroundFloorHeight = 1.64f;
constexpr float HouseFloorHeight = 1.28f;
constexpr Vec2 TowerBase{0.75f, GroundY + 0.18f};
constexpr Vec2 TreeBase{6.3f, GroundY};

// Also sets how many storeys the house can gain, one fewer than this. The messages in AddTower
// spell out both limits in words and must change with them.
constexpr std::size_t MostFloors = 4;
constexpr std::size_t MostFoesOnAFloor = 3;
constexpr float FloorHeight = 1.72f;
/// The top of a floor's boards, from its middle.
constexpr float BoardsY = -FloorHeight / 2 + 0.17f;
constexpr float FighterSpacing = 1.1f;
constexpr Vec2 HeroSize{1.1f, 1.1f};
/// With the hero's own height this is just under a floor's, so the hero is never on two floors at once.
constexpr float SensorHeight = FloorHeight - HeroSize.y - 0.03f;
/// Above the view.
constexpr float HeroStartY = 6;
constexpr float Heavy = 3;

/// The floor pictures come in one width for each length of the longest queue.
float TowerWidth(std::size_t longestQueue) { return FighterSpacing * static_cast<float>(longestQueue + 2); }

// Index 0 gives y = -3.21 and index 1 gives -1.49. The roof uses the index just past the last
// floor.
Vec2 FloorMiddle(std::size_t index) { return TowerBase + Vec2{0, FloorHeight * (static_cast<float>(index) + 0.5f)}; }

/// A piece of the tower, which rests on the one below.
Object& AddBlock(Object& tower, std::string name, Vec2 middle, float width) {
    // Keeps neighbouring blocks from starting in overlap, which the physics would resolve by
    // pushing them apart. The fixed rotation below lets a block drop but not tip.
    constexpr float ContactGap = 0.015f;
    Object& block = tower.AddChild(std::move(name), middle);
    Body& body = block.Add<Body>();
    body.hasFixedRotation = true;
    body.gravityScale = Heavy;
    AddSolid(block, Shape::Rectangle({width, FloorHeight - ContactGap}));
    return block;
}

WorldText& AddBadge(Object& parent, const std::string& side, const std::string& textName, Vec2 at, int order) {
    SpriteRenderer& badge = AddPicture(parent, "badge", "tower/badge_" + side, at, order);
    WorldText& text =
        badge.Owner().AddChild(textName, {0, 0.02f}).Add<WorldText>("", TextStyle{.size = 32, .outline = 3});
    // The text goes one order above its badge. Foes take -18 and -17, the hero -16 and -15, so the
    // hero's number stays on top where the two meet.
    badge.sortingLayer = text.sortingLayer = SortingLayer::Canvas;
    text.sortingOrder = order + 1;
    return text;
}

/// Sparks at each blow of a fight.
Object& AddHits(Object& parent, std::string name, Vec2 at, Color color) {
    ParticleSystem& hits = AddStarBurst(parent, std::move(name), at);
    hits.settings.sprites = {Sprite::Named("fx/sparkle"), Sprite::Named("fx/ring")};
    hits.settings.colors = {color};
    hits.settings.burst = 7;
    hits.settings.speed = {1.5f, 3.5f};
    // Each loop lasts one blow, so there is one burst per blow for as long as the effect plays.
    hits.settings.looping = true;
    hits.settings.duration = Enemy::BlowSeconds;
    return hits.Owner();
}

Enemy& AddFoe(Object& floor, const Json& foe, float x) {
    Object& object = floor.AddChild("foe", {x, BoardsY});
    // The foe's origin is at its feet, and the sensor reaches 0.6 to its left. A hero centred on
    // the checkpoint, 1.1 to the left, has its right edge at -0.55 and so overlaps the sensor by
    // 0.05. Changing the spacing, the hero's width or this box alone can break that contact.
    AddSensor(object, Shape::Rectangle({0.6f, 1}, {-0.3f, 0.5f}));
    Enemy& enemy = object.Add<Enemy>();
    enemy.heathCurrent = foe["health"].Int();
    enemy.skeletonAnimation = object.AddChild("skeletonAnimation").Add<Rig>("tower_" + foe["kind"].Text(), Order::Foe);
    enemy.textHeath = AddBadge(object, "foe", "textHeath", {0, 1.36f}, Order::FoeBadge);
    enemy.checkpoint = object.AddChild("checkpoint", {-FighterSpacing, HeroSize.y / 2});
    enemy.roundHitRed = AddHits(object, "roundHitRed", {-0.3f, 0.55f}, Color::Hex(0xff7a5c));
    enemy.soulExplosionOrange = AddStarBurst(object, "soulExplosionOrange", {0, 0.6f}).Owner();
    return enemy;
}

void AddFloor(Object& tower, std::size_t index, const std::vector<Json>& foes, std::size_t longestQueue) {
    const float width = TowerWidth(longestQueue);
    Object& object = AddBlock(tower, "block", FloorMiddle(index), width).AddChild(fmt::format("floor{}", index));
    object.tag = Floor::Tag;
    // A hero touches this sensor while its middle is within (0.59 + 1.1) / 2 = 0.845 of the
    // floor's middle. Floors are 1.72 apart, which leaves 0.03 between the reach of one and the
    // next.
    AddSensor(object, Shape::Rectangle({width - HeroSize.x / 2, SensorHeight}));
    // The a and b pictures alternate going up: the second floor of a tower whose longest queue is
    // 3 uses tower/floor_3b.
    const std::string picture = fmt::format("tower/floor_{}{}", longestQueue, index % 2 == 0 ? 'a' : 'b');
    AddPicture(object, "walls", picture, {0, -FloorHeight / 2}, Order::Building + 1 + static_cast<int>(index));

    Floor& floor = object.Add<Floor>();
    SpriteRenderer& select = AddPicture(object, "select", "tower/select", {}, Order::Select);
    Spread(select, SpriteRenderer::Mode::Sliced, {width + 0.3f, FloorHeight + 0.3f});
    floor.select = select.Owner();
    floor.select->SetActive(false);
    floor.rubble = AddRubble(object, "rubble", {width, FloorHeight / 2}).Owner();

    // The queue ends at the right wall.
    float x = width / 2 - FighterSpacing * (static_cast<float>(foes.size()) - 0.1f);
    // The last foe stands 0.99 from the right wall however long the queue is. In a tower 5.5 wide,
    // three foes stand at -0.44, 0.66 and 1.76, and a lone one at 1.76. The first foe in the list
    // is the leftmost, and floor.enemies keeps that order.
    for (const Json& foe : foes) {
        floor.enemies.emplace_back(AddFoe(object, foe, x));
        x += FighterSpacing;
    }
}

void AddTower(Object& root, const Json& floorList) {
    const std::vector<Json> floors = floorList.Items();
    if (floors.empty() || floors.size() > MostFloors) floorList.Reject("a tower has 1 to 4 floors");
    std::size_t longestQueue = 0;
    // Goes through all floors before building any, because the longest queue sets one width for
    // every floor, the plinth and the roof.
    for (const Json& floor : floors) {
        const std::size_t foes = floor.Items().size();
        if (foes == 0 || foes > MostFoesOnAFloor) floor.Reject("a floor has 1 to 3 foes");
        longestQueue = std::max(longestQueue, foes);
    }

    Object& tower = root.AddChild("tower");
    const float width = TowerWidth(longestQueue);
    const std::string size = std::to_string(longestQueue);
    Object& plinth = AddPicture(tower, "plinth", "tower/plinth_" + size, TowerBase, Order::Building).Owner();
    AddSolid(plinth, Shape::Rectangle({width, 1}, {0, -0.5f}));
    for (std::size_t index = 0; index < floors.size(); ++index)
        AddFloor(tower, index, floors[index].Items(), longestQueue);
    Object& roof = AddBlock(tower, Floor::RoofName, FloorMiddle(floors.size()), width);
    AddPicture(roof, "tiles", "tower/roof_" + size, {0, -FloorHeight / 2}, Order::Roof);
}

Animator& AddHouse(Object& root) {
    Object& house = root.AddChild("house", HouseBase);
    Object& foundation = AddPicture(house, "foundation", "tower/foundation", {}, Order::Building + 1).Owner();
    foundation.tag = Player::FoundationTag;
    AddSolid(foundation, Shape::Rectangle({3, 1}, {0, -0.5f}));
    AddPicture(house, "groundFloor", "tower/house_base", {}, Order::Building);
    // All three storeys are created at the start, with their bases 1.64, 2.92 and 4.2 above the
    // house's, and each is drawn in front of the one below.
    for (int index = 0; index + 1 < static_cast<int>(MostFloors); ++index) {
        const Vec2 at{0, HouseGroundFloorHeight + HouseFloorHeight * static_cast<float>(index)};
        AddPicture(house, fmt::format("storey{}", index + 1), "tower/house_storey", at, Order::Building + 1 + index);
    }
    AddPicture(house, "roof", "tower/house_roof", {0, HouseGroundFloorHeight}, Order::Roof);
    Animator& growth = house.Add<Animator>("animators/tower_house");
    EventAnimation& hook = house.Add<EventAnimation>();
    // Entering the state floor1, floor2 or floor3 plays the effect once for that storey. The
    // captured reference stays valid because hook sits on the same object as the animator that
    // calls it.
    for (std::size_t storeys = 1; storeys < MostFloors; ++storeys)
        growth.OnEntered(fmt::format("floor{}", storeys), [&hook] { hook.EventFxFloorHouse(); });
    return growth;
}

// The hero's middle when it stands on the foundation, at (-4.55, -3.3). AddHero uses only the x
// and lets the hero fall from HeroStartY; AddLesson starts the hand here.
Vec2 HeroHome() { return HouseBase + Vec2{0.35f, HeroSize.y / 2}; }

void AddHero(Object& root, int health, Animator& house) {
    Object& object = root.AddChild("hero", {HeroHome().x, HeroStartY});
    object.tag = Player::Tag;
    Body& body = object.Add<Body>();
    body.hasFixedRotation = true;
    body.gravityScale = Heavy;
    object.Add<Collider>(Shape::Rectangle(HeroSize));

    Player& hero = object.Add<Player>();
    hero.heathCurrent = health;
    hero.animatorFloor = house;
    // The hero's origin is its middle, unlike a foe's, so the figure, badge and dust are placed
    // from a point 0.55 lower.
    const Vec2 feet{0, -HeroSize.y / 2};
    Object& figure = object.AddChild("skeletonAnimation", feet);
    hero.skeletonAnimation = figure.Add<Rig>("tower_hero", Order::Hero);
    hero.animNhun = figure.Add<Animator>("animators/tower_bounce");
    hero.heathText = AddBadge(object, "hero", "heathText", feet + Vec2{0, 1.42f}, Order::HeroBadge);
    hero.roundHitBlue = AddHits(object, "roundHitBlue", {0.3f, 0}, Color::Hex(0x8fdcff));
    hero.soulExplosionOrange = AddStarBurst(object, "soulExplosionOrange", {}).Owner();
    ParticleSystem& dust = AddPuff(object, "khoi", feet);
    dust.settings.size = {0.25f, 0.45f};
    dust.settings.spread = 200;
    hero.khoi = dust.Owner();
}

/// The captive swings from a branch until the win lets it fall.
void AddCage(Object& root, const std::string& animal) {
    constexpr Vec2 Knot{-1.15f, 5.56f};
    constexpr float BaseBelowKnot = 2.84f;
    AddPicture(root, "tree", "tower/cage_tree", TreeBase, Order::Building + 1);
    Object& rope = AddPicture(root, "rope", "tower/rope", TreeBase + Knot, Order::Building).Owner();
    rope.Add<Animator>("animators/tower_cage");

    Object& cage = rope.AddChild("cage", {0, -BaseBelowKnot});
    cage.tag = MinigameChuong::Tag;
    // Gravity does not move a kinematic body, so the cage hangs from the rope and follows its
    // animation. The gravity scale only matters once the body is made dynamic. The base then has
    // 2.72 to fall, from -1.53 to the ground at -4.25.
    cage.Add<Body>(Body::Type::Kinematic).gravityScale = Heavy;
    AddSolid(cage, Shape::Rectangle(CageSize, {0, CageSize.y / 2}));
    DressCage(cage, animal, Order::Cage);
    MinigameChuong& goal = cage.Add<MinigameChuong>();
    goal.effectTym = AddHearts(cage, "effectTym", {0, 1.2f}).Owner();
    goal.landed.Connect(&cage, [&cage] { OpenCage(cage); });
}

/// The rule in a sentence, and a hand that carries the hero to a weaker foe.
void AddLesson(Object& root, std::size_t floor) {
    const Vec2 from = HeroHome();
    const Vec2 to = FloorMiddle(floor) + Vec2{-0.4f, -0.1f};
    std::vector<Vec2> arc;
    // Nine points, with the sine adding nothing at either end and 0.9 halfway. The floor counts
    // from 0, and for floor 0 the arc runs from (-4.55, -3.3) to (0.35, -3.31).
    for (int step = 0; step <= 8; ++step) {
        const float share = static_cast<float>(step) / 8;
        arc.push_back(Lerp(from, to, share) + Vec2{0, 0.9f * std::sin(share * Pi)});
    }
    Object& hint = AddHint(root, "hint", std::move(arc));
    hint.SetActive(false);
    AddCaption(hint, "Drag the hero to a smaller number!", {-0.4f, 2.6f}, 8.6f, Order::Hero + 5);
}

void BuildLevel(Object& root, const Json& level) {
    AddBackdrop(root, GroundY, level.Text("light", "noon"));
    Object& ground = AddGround(root, -13, 13, GroundY, Order::Ground);
    ground.tag = MinigameChuong::GroundTag;
    AddSolid(ground, Shape::Rectangle({26, 2}, {0, -1}));
    AddTower(root, level["floors"]);
    AddCage(root, level["captive"].Text());
    // AddHouse finishes before AddHero begins, so the animator that the hero keeps already exists.
    AddHero(root, level["hero"].Int(), AddHouse(root));
    if (level.Has("hint")) AddLesson(root, static_cast<std::size_t>(level["hint"].Int()));
}

}  // namespace

std::vector<Template> Levels() { return LoadLevels("tower", BuildLevel); }

std::vector<Vec2> HouseFloorPlaces() {
    std::vector<Vec2> places;
    for (std::size_t index = 0; index + 1 < MostFloors; ++index) {
        // Half a storey above each storey's base, which gives y = -1.57, -0.29 and 0.99 in the
        // level. It must use the same heights as AddHouse, or the places drift off the pictures.
        const float height = HouseGroundFloorHeight + HouseFloorHeight * (static_cast<float>(index) + 0.5f);
        places.push_back(HouseBase + Vec2{0, height});
    }
    return places;
}

ParticleSystem& AddRubble(Object& parent, std::string name, Vec2 size) {
    // Begins with a puff and replaces the settings that differ. The pieces spawn over the whole of
    // `size`, centred on the parent; a floor passes its full width and half its height.
    ParticleSystem& rubble = AddPuff(parent, std::move(name), {});
    rubble.settings.sprites = {Sprite::Named("fx/dust"), Sprite::Named("fx/puff"), Sprite::Named("fx/chip"),
                               Sprite::Named("fx/pebble")};
    rubble.settings.burst = 36;
    rubble.settings.spawnBox = size;
    rubble.settings.lifetime = {0.45f, 0.8f};
    rubble.settings.size = {0.25f, 0.6f};
    rubble.settings.gravity = 5;
    rubble.settings.drag = 1.5f;
    return rubble;
}

}  // namespace Tower
