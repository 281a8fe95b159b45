/*
 * Runs the farm's placement grid, sprite ordering and away-time ledger in a small engine world and
 * checks what they leave behind. The grid tests restore buildings through Restore, then read the
 * taken cells from PlacementGrid and the colours from its preview map; both are reached through
 * the current grid, so the fixture adds that grid before a test body runs. The hold test counts
 * frames from a press until the offer event arrives. The time tests move the device clock by hand,
 * and the order of BeginRestore, Claim, StampNow and EndRestore decides the seconds handed out.
 */
#include "data/PlayerPrefSave.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "farm/world/BaseBuilding.h"
#include "farm/world/GridBuildingSystem.h"
#include "farm/world/TimeAway.h"
#include "scenes/farm/FarmWorld.h"
#include "scenes/farm/Placeable.h"
#include "support/EngineTest.h"

namespace {

class FarmGridTest : public EngineTest {
protected:
    FarmGridTest() {
        Build([](Object& root) { AddGrid(root, FarmMap{.home = {{{0, 0}, {6, 6}}}}); });
    }

    // The object is put on its cell's corner before BuildPlaceable, and LoadingFirst comes before
    // SetPositon, which gets the cell and the mirror. A refused building is returned all the same,
    // with placed false.
    static Building& Restore(Vec2i cell, Vec2i size, float mirror) {
        Building& building = Build([&](Object& root) {
                                 root.SetPosition(CellCorner(cell));
                                 BuildPlaceable(root, size);
                             }).Get<Building>();
        building.LoadingFirst();
        building.SetPositon(cell, mirror);
        return building;
    }

    static bool IsFree(Vec2i cell) { return PlacementGrid::Current().CanTakeArea({cell, {1, 1}}); }
    static std::string PreviewAt(Vec2i cell) {
        const Sprite sprite = PlacementGrid::Current().tempmap->GetTile(cell).sprite;
        return sprite ? sprite.Name() : "";
    }
};

TEST_F(FarmGridTest, AMirroredFootprintTakesTheOtherCellsAndARefusedOneTakesNone) {
    // Mirrored by -1, a 3 by 1 footprint runs along the other axis: it covers (0,0), (0,1) and
    // (0,2), so (2,0) stays free.
    EXPECT_TRUE(Restore({0, 0}, {3, 1}, -1).placed);
    EXPECT_FALSE(IsFree({0, 2}));
    EXPECT_TRUE(IsFree({2, 0}));

    // This one wants (0,2), which is taken; the next would reach cell 6 on a map whose cells end
    // at 5. Neither may hold on to the cells that were free, such as (1,3) and (5,5).
    EXPECT_FALSE(Restore({0, 2}, {2, 2}, 1).placed);
    EXPECT_FALSE(Restore({5, 5}, {2, 2}, 1).placed);
    RunFrames();
    EXPECT_TRUE(IsFree({1, 3}) && IsFree({5, 5}));
}

TEST_F(FarmGridTest, ThePreviewMarksExactlyTheBlockedCellsUntilTheBuildingIsPlaced) {
    Restore({1, 1}, {1, 1}, 1);
    // Refused because (1,1) is taken, it stays unplaced and can serve as the building on the move.
    Building& moving = Restore({0, 0}, {2, 2}, 1);
    GridBuildingSystem::instance->buildingMove = moving;
    GridBuildingSystem::instance->CheckPlacement();
    EXPECT_EQ(PreviewAt({1, 1}), "farm/ground/tile_red");
    EXPECT_EQ(PreviewAt({1, 0}), "farm/ground/tile_green");

    moving.Owner().SetPosition(CellCorner({3, 3}));
    moving.Place();
    EXPECT_EQ(PreviewAt({1, 1}) + PreviewAt({1, 0}), "");
}

/// Counts the offers to move a building.
struct MoveOffers : GameComponent {
    int count = 0;

    void Enabled() override { Listen(EventID::OnShowUiUpMove, &MoveOffers::Take); }
    void Take(const MessagerUpMove& /*offer*/) { ++count; }
};

TEST_F(FarmGridTest, AStandingBuildingLeavesTheFrameCallsAndAHoldOffersItsMoveAtTheFrameItDidBefore) {
    PlayerPrefSave::SetIsTutorial(false);
    const Camera& camera = Build([](Object& root) { root.Add<Camera>(); }).Get<Camera>();
    const MoveOffers& offers = Build([](Object& root) { root.Add<MoveOffers>(); }).Get<MoveOffers>();
    Building& building = Restore({1, 1}, {2, 2}, 1);
    building.Owner().Add<DecorBuild>();
    RunFrames(2);
    const auto& updated = Agenda::Get().phases[Agenda::Update];
    EXPECT_TRUE(std::ranges::none_of(updated, [&building](Component* component) { return component == &building; }));

    // Over half a second of holding, counted from the frame of the press, as when every frame counted it.
    constexpr int FramesToOffer = 30;
    // Half of the corner offset of cell (2,2) is the middle of a 2 by 2 footprint, so the press
    // lands on the building.
    Press(camera.WorldToScreen(building.Owner().Position() + CellCorner(Vec2{2, 2}) / 2.f));
    // 28 frames and then one more follow the press; with the frame of the press itself that makes
    // 30.
    RunFrames(FramesToOffer - 2);
    EXPECT_EQ(offers.count, 0);
    RunFrames();
    EXPECT_EQ(offers.count, 1);
}

using SpriteOrderTest = EngineTest;

TEST_F(SpriteOrderTest, APenSortsItsAnimalsBetweenItsBackAndItsFront) {
    std::vector<int> animals;
    SpriteOrder& order = Build([&](Object& root) {
                             root.SetPosition({0, 2.5f});
                             SpriteOrder& pen = root.Add<SpriteOrder>();
                             pen.offSetY = 0.5f;
                             for (const char* name : {"back", "icon_Product", "front"})
                                 pen.sprites.emplace_back(root.AddChild(name).Add<SpriteRenderer>());
                             pen.cagesOder.assign(4, [&](SortingLayer, int at) { animals.push_back(at); });
                         }).Get<SpriteOrder>();
    order.LoadOrder(SortingLayer::Middle);
    // Four animals take -200 to -197, so the front has to move on to -196 to cover the last of
    // them. The product icon leaves the Middle layer for Default.
    EXPECT_EQ(animals, (std::vector{-200, -199, -198, -197}));
    EXPECT_EQ(order.sprites[0]->Order(), (DrawOrder{SortingLayer::Middle, -200}));
    EXPECT_EQ(order.sprites[1]->Order(), (DrawOrder{SortingLayer::Default, -199}));
    EXPECT_EQ(order.sprites[2]->Order(), (DrawOrder{SortingLayer::Middle, -196}));
}

using TimeAwayTest = EngineTest;

TEST_F(TimeAwayTest, ARunThatEndsAmongTheRestoresNeitherDoublesNorLosesAnyTimersTime) {
    TimeAway::BeginRestore();
    TimeAway::EndRestore();
    Device::AdvanceClock(100);

    TimeAway::BeginRestore();
    // Plot alone claims before this run breaks off without EndRestore, so harbor's 100 seconds
    // stay owed.
    EXPECT_EQ(TimeAway::Claim("plot"), 100);
    Device::AdvanceClock(1);
    TimeAway::StampNow();
    Device::AdvanceClock(20);

    TimeAway::BeginRestore();
    EXPECT_EQ(TimeAway::Claim("plot"), 20);
    // Harbor has claimed nothing yet and gets 100 + 1 + 20 = 121. Plot was already paid its 100,
    // so it gets the 20 since StampNow.
    EXPECT_EQ(TimeAway::Claim("harbor"), 121);
    TimeAway::EndRestore();
    Device::AdvanceClock(7);

    TimeAway::BeginRestore();
    // EndRestore has closed the earlier debts, so both timers count from the same point.
    EXPECT_EQ(TimeAway::Claim("plot"), 7);
    EXPECT_EQ(TimeAway::Claim("harbor"), 7);
}

}  // namespace
