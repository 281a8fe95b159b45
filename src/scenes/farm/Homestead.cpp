/*
 * Places the homestead's fixed buildings, the areas of land for sale and the obstacles to be
 * cleared. They share one path: a fixture becomes a placeable, gets a picture or a rig, and is
 * made tappable, with sparkles for a building and a clearing animation for an obstacle. An area
 * instead stands at its sign and covers its land with a lock, and its own obstacles are kept out
 * of play at first. The areas are all built before their requirements are linked.
 */
#include "scenes/farm/Homestead.h"

#include "engine/animation/Animator.h"
#include "farm/production/AchievementManager.h"
#include "farm/production/GarbageController.h"
#include "farm/production/MapLockController.h"
#include "farm/production/StoreManager.h"
#include "scenes/farm/Clearing.h"
#include "scenes/farm/Placeable.h"
#include "scenes/theme/Effects.h"

namespace {

/// The shade over land that is not the player's yet.
constexpr Color LockedShade = Color::Hex(0x123a10, 0.3f);

// Converts from art units to world units, for effects placed relative to the building. If a world
// unit were 100 art units, a centre of (50, 120) would give (0.5, 1.2).
Vec2 MiddleOf(const MapFixture& fixture) {
    return Sprite::Named(fixture.sprite).Frame().Centre() / ArtUnitsPerWorldUnit;
}

MouseDownObject& AddBuilding(Object& scene, const MapFixture& fixture, ObjectMouseDown kind) {
    const Placeable placeable = AddFixture(scene, fixture);
    placeable.AddSprite("picture", Sprite::Named(fixture.sprite));
    return MakeSparkling(placeable, fixture, kind);
}

void AddStore(Object& scene, const MapFixture& fixture, ObjectMouseDown kind) {
    MouseDownObject& store = AddBuilding(scene, fixture, kind);
    store.fx = AddBurst(store.Owner(), "fx", MiddleOf(fixture), Effects::Confetti());
}

void AddGift(Object& scene, const MapFixture& fixture) {
    const Placeable placeable = AddFixture(scene, fixture);
    // Drawn by a rig, yet the fixture's sprite is still needed: `MakeSparkling` takes the middle
    // from it.
    placeable.AddRig("picture", "gift");
    MakeSparkling(placeable, fixture, ObjectMouseDown::Gift);
}

GarbageController& AddObstacle(Object& parent, const MapFixture& fixture) {
    const Placeable placeable = AddFixture(parent, fixture);
    placeable.AddSprite("picture", Sprite::Named(fixture.sprite));
    auto& obstacle = placeable.root.Add<GarbageController>();
    // The fixture's name in the map decides the tool, so renaming an obstacle there can change its
    // animation.
    obstacle.anim = AddClearing(placeable, GarbageController::ToolFor(fixture.name));
    obstacle.polygon = placeable.collider;
    obstacle.building = placeable.building;
    obstacle.mouseDownObject = MakeTappable(placeable, ObjectMouseDown::Garbage);
    // Loading waits for the building's signal that it has its cells, and does not happen during
    // construction.
    placeable.building.tookCells.Connect(&obstacle, &GarbageController::LoadObjectInMap);
    return obstacle;
}

/// A sheet over the cells: a unit square, stretched to their size, stood on its corner and flattened like the grid.
SpriteRenderer& AddGroundSheet(Object& parent, std::string name, const CellArea& area, Color color) {
    Object& flattened = parent.AddChild(std::move(name));
    // Set in world space, because the parent stands at the area's sign and not at the origin.
    flattened.SetPosition(CellCorner(area.position));
    // The flattening has to be on the parent, outside the child's turn. A unit edge turned by 45
    // degrees ends at (0.707, 0.707); multiplied by the root of two and by one cell's step (w, h),
    // that comes to (w, h), so the sheet's edge runs along the grid.
    flattened.SetLocalScale(CellCorner({1, 0}) * std::numbers::sqrt2_v<float>);
    Object& square = flattened.AddChild("sheet");
    square.SetLocalRotation(45);
    square.SetLocalScale(area.size);

    auto& sheet = square.Add<SpriteRenderer>(Sprite::Named("farm/ground/area_sheet"), GroundOrder::Marks);
    sheet.sortingLayer = SortingLayer::Background;
    sheet.color = color;
    return sheet;
}

/// The area's object stands at its sign, which is where a tap pans to; the whole area takes the tap.
void AddLock(MapLockController& lock, const MapArea& area) {
    Object& root = lock.Owner();
    lock.lockLook = root.AddChild("lockLook");
    AddGroundSheet(*lock.lockLook, "shade", area.area, LockedShade);
    for (const MapPiece& piece : area.boundary) AddStandingPiece(*lock.lockLook, piece);

    auto& tappable = root.Add<MouseDownObject>();
    tappable.objectMouse = ObjectMouseDown::MapLock;
    tappable.squash.childScale = AddStandingPiece(*lock.lockLook, {"farm/ground/sale_sign", area.sign}).Owner();
    tappable.highlightWhenClick = true;
    // Alpha 0 keeps this second sheet unseen at rest, while it still serves as the tappable's
    // `spr` and as what the collider is drawn as.
    tappable.spr = AddGroundSheet(*lock.lockLook, "spr", area.area, Color::White().WithAlpha(0));

    Shape cells = FootprintShape(area.area.size);
    // The collider's points are relative to the sign, so each corner has to be shifted. With the
    // area's corner at (3, 2) and the sign at (4, 1), the point (0, 0) becomes (-1, 1).
    for (Vec2& corner : cells.points) corner += CellCorner(area.area.position) - area.sign;
    lock.box = root.Add<Collider>(cells, true);
    lock.box->drawnAs = tappable.spr;
}

MapLockController& AddArea(Object& parent, const MapArea& area) {
    Object& root = parent.AddChild(area.name, area.sign);
    auto& lock = root.Add<MapLockController>();
    lock.building = root.Add<Building>();
    lock.building->area = area.area;
    lock.building->isNotMove = true;
    lock.fxOpen = AddBurst(root, "fxOpen", {0, 1}, Effects::Confetti());
    AddLock(lock, area);

    for (const MapFixture& fixture : area.obstacles) {
        GarbageController& obstacle = AddObstacle(root, fixture);
        // Its cells are not free to take before the area is known to be open.
        obstacle.building->SetEnabled(false);
        // Off as well, so that a tap on locked land goes to the lock and not to an obstacle on it.
        obstacle.polygon->SetEnabled(false);
        lock.garbageControllers.emplace_back(obstacle);
    }
    return lock;
}

}  // namespace

MouseDownObject& MakeTappable(const Placeable& placeable, ObjectMouseDown kind) {
    auto& tappable = placeable.root.Add<MouseDownObject>();
    tappable.objectMouse = kind;
    // Wider and lower, as if pressed: a picture of 2 by 2 becomes 2.08 by 1.76.
    tappable.squash = {.childScale = placeable.childScale, .vtScale = {1.04f, 0.88f}};
    return tappable;
}

MouseDownObject& MakeSparkling(const Placeable& placeable, const MapFixture& fixture, ObjectMouseDown kind) {
    MouseDownObject& tappable = MakeTappable(placeable, kind);
    tappable.particle = AddBurst(placeable.root, "particle", MiddleOf(fixture), Effects::Sparkles());
    return tappable;
}

void AddHomestead(Object& scene, const FarmMap& map) {
    scene.AddChild("StoreManager").Add<StoreManager>();
    scene.AddChild("AchievementManager").Add<AchievementManager>();
    AddStore(scene, map.Fixed("silo"), ObjectMouseDown::Silo);
    AddStore(scene, map.Fixed("storage"), ObjectMouseDown::Storage);
    AddBuilding(scene, map.Fixed("house"), ObjectMouseDown::MainHouse);
    AddGift(scene, map.Fixed("gift"));
}

void AddAreasAndObstacles(Object& scene, const FarmMap& map) {
    Object& loose = scene.AddChild("Obstacles");
    // Only the loose obstacles are marked this way; those of an area keep the default.
    for (const MapFixture& fixture : map.obstacles) AddObstacle(loose, fixture).isObjectInMap = true;

    auto& manager = scene.AddChild("MapLockManager").Add<MapLockManager>();
    std::vector<Handle<MapLockController>>& locks = manager.mapLockControllers;
    for (const MapArea& area : map.areas) locks.emplace_back(AddArea(manager.Owner(), area));
    // A second pass, because an area may require one that comes later in the list and has no
    // controller yet during the first.
    for (std::size_t index = 0; index < locks.size(); ++index) {
        for (const int required : map.areas[index].requirements) {
            // `at` throws on an index outside the list. A negative one turns into a huge unsigned
            // number and throws too.
            locks[index]->mapRequiments.push_back(locks.at(static_cast<std::size_t>(required)));
        }
    }
}
