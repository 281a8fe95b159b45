/*
 * Builds the order board, the market, the harbor and the sea, and wires their managers to the
 * parts they control. Vehicles share one base: a root that follows waypoints, with looks that are
 * sorted again as it travels. The path's two end events call the vehicle's controller, which is
 * how a trip's arrival turns into a reward or a return. Truck and ship are children of the scene
 * and not of their building, and the building's manager keeps hold of them.
 */
#include "scenes/farm/Trade.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/WaypointPath.h"
#include "farm/production/CarController.h"
#include "farm/production/CountDownTime.h"
#include "farm/production/HarborManager.h"
#include "farm/production/MarketManager.h"
#include "farm/production/OrderManager.h"
#include "farm/production/ShipController.h"
#include "farm/world/Grandparents.h"
#include "farm/world/Sea.h"
#include "scenes/farm/Homestead.h"
#include "scenes/farm/Placeable.h"
#include "scenes/theme/Effects.h"
#include "ui/shell/GameShell.h"

namespace {

// The seconds of a path, one way.
constexpr float TruckSeconds = 6;
// Given to the path as its duration, so a longer route is sailed faster and not for longer.
constexpr float ShipSeconds = 9;
constexpr float CanoeSeconds = 22;

/// Something that travels along a path, sorted by depth as it goes.
struct Vehicle {
    // The struct is a handful of references to what the scene owns. It can be dropped once the
    // controller is wired.
    Object& root;
    /// Holds the looks, and is what a tap squashes.
    Object& childScale;
    // It begins at the first waypoint, where the root is created, so `reachedStart` means that the
    // vehicle is back there.
    WaypointPath& path;
    SpriteOrderUpdate& order;

    // Adds a look and registers it for sorting. A look put under `childScale` by other means would
    // keep its order while the vehicle moves on.
    Rig& AddLook(std::string name, const std::string& rig) const {
        Rig& look = childScale.AddChild(std::move(name)).Add<Rig>(rig);
        order.spr.emplace_back(look);
        return look;
    }
};

// The path needs at least one waypoint: `at(0)` throws on an empty list.
Vehicle AddVehicle(Object& scene, std::string name, const std::vector<Vec2>& waypoints, float seconds) {
    Object& root = scene.AddChild(std::move(name), waypoints.at(0));
    auto& path = root.Add<WaypointPath>();
    path.waypoints = waypoints;
    path.duration = seconds;
    path.ease = Ease::InOutSine;
    return {root, root.AddChild("childScale"), path, root.Add<SpriteOrderUpdate>()};
}

/// A swaying, glittering prize over a vehicle whose reward waits.
Object& AddRewardMark(Object& vehicle, std::string name, Vec2 position, std::string_view icon) {
    Object& mark = vehicle.AddChild(std::move(name), position);
    const auto addPicture = [&](const char* part, std::string_view sprite, const char* animator) -> Object& {
        Object& picture = mark.AddChild(part);
        // The picture is already a child when the count is taken, so the rays get order 1 and the
        // prize 2. Adding them the other way round would hide the prize behind its rays.
        picture.Add<SpriteRenderer>(Sprite::Named(sprite), mark.ChildCount()).sortingLayer = SortingLayer::Foreground;
        picture.Add<Animator>(animator);
        return picture;
    };
    Object& rays = addPicture("rays", "ui/rays", "animators/turning_rays");
    constexpr float RaysAcross = 2.2f;
    // Makes the rays 2.2 world units wide whatever the size of their art. At 100 art units to the
    // world unit, for example, a picture 440 wide would be scaled by 2.2 * 100 / 440 = 0.5.
    rays.SetLocalScale(RaysAcross * ArtUnitsPerWorldUnit / Sprite::Named("ui/rays").Size().x);
    addPicture("prize", icon, "animators/prize");
    mark.Add<ParticleSystem>(Effects::Glitter()).sortingLayer = SortingLayer::Foreground;
    return mark;
}

/// Endless puffs from under the truck, which it leaves behind as it drives.
Object& AddExhaust(Object& truck) {
    const ParticleSettings puffs{.sprites = {Sprite::Named("fx/puff")},
                                 .looping = true,
                                 .rate = 5,
                                 .lifetime = {0.6f, 0.9f},
                                 .speed = {0.1f, 0.3f},
                                 .size = {0.4f, 0.6f},
                                 .sizeOverLife = {0.5f, 1, 1.2f},
                                 .alphaOverLife = {0.8f, 0.6f, 0}};
    auto& exhaust = truck.AddChild("exhaust", {0, 0.3f}).Add<ParticleSystem>(puffs);
    // The puffs lie in the ground's layer, over the waves and beneath whatever stands, so they do
    // not cover the truck.
    exhaust.sortingLayer = SortingLayer::Background;
    exhaust.sortingOrder = GroundOrder::Marks;
    return exhaust.Owner();
}

// The three looks are alternatives in one place, and which of them shows is left to the
// controller. `CarIdle` and `CarGold` use the same rig, and `Cargoods` shows the truck from
// behind.
Object& AddTruck(Object& scene, const FarmMap& map) {
    const Vehicle truck = AddVehicle(scene, "car", map.truckPath, TruckSeconds);
    auto& car = truck.root.Add<CarController>();
    car.CarIdle = truck.AddLook("CarIdle", "truck");
    car.Cargoods = truck.AddLook("Cargoods", "truck_rear");
    car.Cargoods->Play("go_goods");
    car.CarGold = truck.AddLook("CarGold", "truck");
    car.rewardMark = AddRewardMark(truck.root, "rewardMark", {0.3f, 2}, "ui/icons/coin_sack");
    car.objectBackDisble = {AddExhaust(truck.root)};
    car.particle = AddBurst(truck.root, "particle", {0.3f, 1}, Effects::Sparkles());
    truck.root.Add<Collider>(
        Shape::Polygon({{-1.2f, -0.2f}, {-0.3f, -0.6f}, {1.25f, 0.2f}, {1.25f, 1}, {0.4f, 1.4f}, {-1, 0.9f}}), true);
    // A second trigger, round the reward mark. The body's outline ends at 1.4, while the mark
    // hangs at 2, where the circle reaches from 1.35 to 2.65. It takes the mark's position once,
    // so a mark moved later would leave it behind.
    car.markCollider = truck.root.Add<Collider>(Shape::Circle(0.65f, car.rewardMark->LocalPosition()), true);
    // The far end calls `TruckGold` and the return to the first waypoint calls `TruckGoldEnd`.
    // Reversing the waypoints would swap the two.
    truck.path.reachedEnd.Connect(&car, &CarController::TruckGold);
    truck.path.reachedStart.Connect(&car, &CarController::TruckGoldEnd);
    return truck.root;
}

ShipController& AddShip(Object& scene, const FarmMap& map, Object& harbor) {
    // The name is part of the ship's keys in the save.
    const Vehicle vehicle = AddVehicle(scene, "Ship", map.shipPath, ShipSeconds);
    auto& ship = vehicle.root.Add<ShipController>();
    ship.objShipGo = vehicle.AddLook("objShipGo", "ship");
    ship.objShipBack = vehicle.AddLook("objShipBack", "ship_rear");
    ship.iconGiftReward = AddRewardMark(vehicle.root, "iconGiftReward", {-0.2f, 2.2f}, "ui/icons/gift");
    ship.particle = AddBurst(vehicle.root, "particle", {0, 1.2f}, Effects::Sparkles());
    // This is the harbor's `view` child and not the quay's root, so its position lies over the
    // hut.
    ship.harbor = harbor;
    ship.squash = {.childScale = vehicle.childScale, .vtScale = {1.02f, 0.94f}};
    vehicle.root.Add<Collider>(
        Shape::Polygon({{-2.5f, 0.6f}, {0.4f, -1.1f}, {2.3f, -1}, {2.3f, 0.4f}, {0.3f, 2.7f}, {-2, 2.9f}}), true);
    // Just the return is wired: the gift is ready when the ship is back at its first waypoint, and
    // the far end calls nothing here.
    vehicle.path.reachedStart.Connect(&ship, &ShipController::GiftReady);
    return ship;
}

// Both ends are wired, so the controller is told after each leg and can send the canoe off again
// through `path`. It has no collider and takes no taps.
void AddCanoe(Object& scene, const FarmMap& map) {
    const Vehicle vehicle = AddVehicle(scene, "Canoe", map.canoePath, CanoeSeconds);
    auto& canoe = vehicle.root.Add<CanoController>();
    canoe.path = vehicle.path;
    canoe.objGo = vehicle.AddLook("objGo", "canoe");
    canoe.objBack = vehicle.AddLook("objBack", "canoe_rear");
    vehicle.path.reachedEnd.Connect(&canoe, &CanoController::Back);
    vehicle.path.reachedStart.Connect(&canoe, &CanoController::DelayRepeat);
}

/// Where the board's n-th note hangs.
Vec2 NotePlace(int slot) {
    constexpr int Columns = 3;
    constexpr Vec2 First{0.02f, 1.73f};
    constexpr Vec2 NextColumn{0.33f, 0.19f};
    constexpr Vec2 NextRow{0, -0.34f};
    // Slots fill a row from left to right, then the row below. Slot 5 is column 2 of row 1: x =
    // 0.02 + 2 * 0.33 = 0.68 and y = 1.73 + 2 * 0.19 - 0.34 = 1.77. Columns climb to the right,
    // along the slant of the board.
    const int column = slot % Columns;
    const int row = slot / Columns;
    return First + NextColumn * static_cast<float>(column) + NextRow * static_cast<float>(row);
}

}  // namespace

void AddOrderBoard(Object& scene, const FarmMap& map) {
    // Three rows of the three columns in `NotePlace`.
    constexpr int NoteCount = 9;
    const MapFixture& fixture = map.Fixed("order_board");
    const Placeable board = AddFixture(scene, fixture);
    board.AddSprite("picture", Sprite::Named(fixture.sprite));
    MakeSparkling(board, fixture, ObjectMouseDown::Orders);

    auto& manager = board.root.Add<OrderManager>();
    manager.car = AddTruck(scene, map);
    manager.spNone = Sprite::Named("farm/fixed/order_note");
    manager.spComplete = Sprite::Named("farm/fixed/order_note_done");
    // The notes come after the board's picture and are therefore sorted in front of it. A note's
    // index in `orderViews` is its slot, so the loop's order decides which place on the board an
    // entry has.
    for (int slot = 0; slot < NoteCount; ++slot) {
        SpriteRenderer& note = board.AddSprite("orderView", manager.spNone);
        note.Owner().SetLocalPosition(NotePlace(slot));
        manager.orderViews.emplace_back(note);
    }
}

void AddMarket(Object& scene, const FarmMap& map) {
    const MapFixture& fixture = map.Fixed("market");
    const Placeable stall = AddFixture(scene, fixture);
    stall.AddSprite("picture", Sprite::Named(fixture.sprite));
    MakeSparkling(stall, fixture, ObjectMouseDown::Market);

    auto& market = stall.root.Add<MarketManager>();
    market.timeOpenSell = {6, 9, 12, 15, 18, 21};
    market.countDown = CountDownTime::AddTo(market, &MarketManager::EventCountDownTimeHandle);
    // Added after the stall and before the keeper, so the goods are drawn over the one and behind
    // the other.
    market.objUnlock = stall.AddSprite("objUnlock", Sprite::Named("farm/fixed/market_goods")).Owner();
    market.particleUnlock = {AddEffect(stall.root, "particleUnlock", {0, 2}, Effects::Confetti()).Owner()};

    Rig& keeper = stall.AddRig("objGranma", "granma");
    keeper.flipX = true;
    market.objGranma = keeper.Owner();
    market.objGranma->SetLocalPosition({0.62f, 0.62f});
    // Shares the object with the rig that it animates, so switching `objGranma` off stops both.
    market.objGranma->Add<GranmaChar>().anim = keeper;
}

// Unlike the board and the stall, the quay has no picture that stays: the locked and the open look
// are both added, and the manager chooses between them.
void AddHarbor(Object& scene, const FarmMap& map) {
    const MapFixture& fixture = map.Fixed("harbor");
    const Placeable quay = AddFixture(scene, fixture);
    MakeSparkling(quay, fixture, ObjectMouseDown::Harbor);

    auto& manager = quay.root.Add<HarborManager>();
    manager.objLocked = quay.AddSprite("objLocked", Sprite::Named("farm/fixed/harbor_locked")).Owner();
    manager.objOpen = quay.AddSprite("objOpen", Sprite::Named(fixture.sprite)).Owner();
    // Over the hut, where the ship does not reach: the pointing hand lets only the screen's centre be tapped.
    manager.harbor = quay.root.AddChild("view", {1.4f, 2.2f});
    manager.partical = {AddEffect(*manager.harbor, "partical", {}, Effects::Confetti()).Owner()};
    // Comes after the `view` child, which the ship is given as its harbor.
    manager.shipController = AddShip(scene, map, *manager.harbor);
}

void AddSea(Object& scene, const FarmMap& map) {
    Object& root = scene.AddChild("SeaManager");
    auto& sea = root.Add<SeaManager>();
    // The shell must already exist when the farm is built, since its camera is read here.
    sea.camera = GameShell::Current()->cameraMain;
    sea.targetX = map.seaView.x;
    sea.targetY = map.seaView.y;
    Object& glints = root.AddChild("fxWWarter");
    sea.fxWWarter = {glints};

    // The waves are dealt out to a few swells, each at its own pace, so that neighbours never move together.
    std::vector<Object*> swells;
    // The vector just points at the swells, which belong to the root. They stay at its origin, so
    // a wave keeps the position that the map gives it.
    for (const float pace : {0.8f, 1.f, 1.3f}) {
        swells.push_back(&root.AddChild("swell"));
        swells.back()->Add<Animator>("animators/sea_swell").SetSpeed(pace);
    }
    ParticleSettings glint = Effects::Glitter();
    glint.rate = 1.2f;
    for (std::size_t index = 0; index < map.waves.size(); ++index) {
        const MapPiece& wave = map.waves[index];
        // With three swells, waves 0, 3 and 6 go to the slowest and 1, 4 and 7 to the next, so the
        // map should list neighbouring waves one after another.
        AddFlatPiece(*swells[index % swells.size()], wave, GroundOrder::Waves);
        // Every other wave glints: of five waves, those at 0, 2 and 4. This keeps down the number
        // of particle systems.
        if (index % 2 == 1) continue;
        auto& system = glints.AddChild("glint", wave.at).Add<ParticleSystem>(glint);
        system.sortingLayer = SortingLayer::Background;
        // `Marks` is above `Waves` in the same layer, so a glint is drawn over its wave.
        system.sortingOrder = GroundOrder::Marks;
    }
    AddCanoe(scene, map);
}
