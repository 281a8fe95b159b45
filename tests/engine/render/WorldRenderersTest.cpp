/*
 * Runs world objects through real frames and checks what they report: grid cells, tile blocks,
 * particles, visibility and bounding boxes. Visibility is recorded as a string of events, so that
 * both the order and the number of the signals are compared. Positions are changed between runs of
 * frames, since particles and watchers are brought up to date by the frames, while grids, tiles
 * and sprite boxes are asked directly.
 */
#include <functional>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/VisibilityWatcher.h"
#include "support/EngineTest.h"

namespace {

using WorldRenderersTest = EngineTest;

// The root is moved off the origin so that world and local positions differ. Cells below zero
// matter because rounding towards zero would go wrong there: -1 + 0.5 is -0.5, which must still
// belong to cell -1. The offset 0 tests the corner itself and 0.99 the far end of the inside.
TEST_F(WorldRenderersTest, EveryCellOwnsItsFrontCornerAndItsInside) {
    const Grid& grid = Build([](Object& root) { root.SetLocalPosition({3.7f, -11.1f}); }).Add<Grid>();
    EXPECT_TRUE(Near(grid.CellToLocal({3, 1}), {1.3f, 1.5f}));
    for (const Vec2i& cell : CellArea{{-60, -60}, {120, 120}}.Cells()) {
        for (const float inside : {0.f, 0.5f, 0.99f})
            ASSERT_EQ(grid.WorldToCell(grid.CellToWorld(Vec2(cell) + inside)), cell);
    }
}

TEST_F(WorldRenderersTest, TileBlocksRunAlongXFirst) {
    Tilemap& map = Build([](Object& root) { root.Add<Grid>(); }).Add<Tilemap>();
    const Tile tile{Sprite::Named("farm/ground/tile_green")};
    // The four tiles go to (-1, 4), (0, 4), (-1, 5) and (0, 5) in turn, so the second lands on (0,
    // 4). Read back from (0, 3), that cell comes third, after (0, 3) and (1, 3).
    map.SetTiles({{-1, 4}, {2, 2}}, {{}, tile, {}, {}});
    EXPECT_EQ(map.GetTile({0, 4}), tile);
    EXPECT_EQ(map.GetTiles({{0, 3}, {2, 2}}), (std::vector<Tile>{{}, {}, tile, {}}));
    EXPECT_TRUE(map.Bounds().Contains(map.Owner().Get<Grid>().CellToWorld({0.5f, 4.5f})));
    // Four cells with one tile: a block whose list doesn't match its area is refused.
    EXPECT_ANY_THROW(map.SetTiles({{}, {2, 2}}, {tile}));
}

TEST_F(WorldRenderersTest, ParticlesComeAsAskedStayInTheWorldAndStopOnce) {
    ParticleSystem& system =
        Build([](Object&) {
        }).Add<ParticleSystem>(ParticleSettings{.burst = 3, .rate = 7, .lifetime = {2}, .speed = {0}});
    int stops = 0;
    system.stopped.Connect(nullptr, [&stops] { ++stops; });
    system.Owner().SetPosition({4, 2});
    RunSeconds(1.5);
    system.Owner().SetPosition({});
    // The burst gives 3 and 1.5 seconds at 7 a second give 10.5, of which the whole 10 count. None
    // has died yet, as each lives for 2 seconds.
    ASSERT_EQ(system.Particles().size(), 10u);
    // With no speed, a particle stays where it was born, so this shows that moving the object back
    // to the origin didn't take it along.
    EXPECT_EQ(system.Particles().front().position, Vec2(4, 2));
    EXPECT_TRUE(system.IsPlaying());
    RunSeconds(3);
    EXPECT_FALSE(system.IsPlaying());
    // A count, not a flag, so that a signal repeated in later frames would fail the test.
    EXPECT_EQ(stops, 1);
}

TEST_F(WorldRenderersTest, ParticlesThatFollowTheirObjectAreCarriedWithIt) {
    auto& system = Build([](Object&) {})
                       .Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite::Named("fx/zzz")},
                                                             .burst = 2,
                                                             .followsObject = true,
                                                             .lifetime = {5},
                                                             .speed = {0}});
    system.Owner().SetPosition({4, 2});
    RunSeconds(0.5);
    system.Owner().SetPosition({-6, 1});
    RunFrames();
    // Both particles of the burst must still be alive, or the bounds below would say nothing about
    // carrying them.
    ASSERT_EQ(system.Particles().size(), 2u);
    EXPECT_TRUE(system.Bounds().Contains({-6, 1}));
    EXPECT_FALSE(system.Bounds().Contains({4, 2}));
}

TEST_F(WorldRenderersTest, VisibilityFollowsTheCameraWithoutDrawing) {
    Object& camera = Build([](Object& root) { root.Add<Camera>(); });
    std::string heard;
    auto& shown = Build([&heard](Object& root) {
                      root.Add<SpriteRenderer>(Sprite::Named("farm/fixed/silo"));
                      auto& watcher = root.Add<VisibilityWatcher>();
                      watcher.becameVisible.Connect(nullptr, [&heard] { heard += '+'; });
                      watcher.becameInvisible.Connect(nullptr, [&heard] { heard += '-'; });
                  }).Get<SpriteRenderer>();
    RunFrames(2);
    camera.SetPosition({50, 0});
    RunFrames(2);
    EXPECT_EQ(heard, "+-");

    // A picture that grows into the view while neither it nor the camera moves.
    shown.mode = SpriteRenderer::Mode::Sliced;
    shown.size = {120, 2};
    RunFrames();
    EXPECT_EQ(heard, "+-+");
    camera.SetPosition({500, 0});  // So that the end of the test, which outlives `heard`, has nothing to tell.
    RunFrames();
    EXPECT_EQ(heard, "+-+-");
}

// Whatever the order of the frame's calls, a watcher tells of the view that the frame is drawn with.
TEST_F(WorldRenderersTest, VisibilityIsToldInTheFrameThatTheCameraMovesLast) {
    // Moves its object in AfterFrame, later than the Update calls, so a watcher that looked at the
    // camera any earlier in the frame would report the old view.
    struct Mover : Component {
        Vec2 to;
        void AfterFrame() override { Owner().SetPosition(to); }
    };
    std::string heard;
    const auto watch = [this, &heard](char name) {
        return &Build([&heard, name](Object& root) {
                    root.Add<SpriteRenderer>(Sprite::Named("farm/fixed/silo"));
                    auto& watcher = root.Add<VisibilityWatcher>();
                    watcher.becameVisible.Connect(nullptr, [&heard, name] { heard += name; });
                    watcher.becameInvisible.Connect(nullptr, [&heard, name] {
                        heard += '-';
                        heard += name;
                    });
                }).Get<VisibilityWatcher>();
    };
    // This watcher is built before the mover and the second one after it, so both orders of
    // creation are covered.
    VisibilityWatcher* first = watch('a');
    Mover& mover = Build([](Object& root) { root.Add<Camera>(); }).Add<Mover>();
    RunFrames();
    EXPECT_EQ(heard, "a");

    mover.to = {50, 0};
    RunFrames();
    EXPECT_EQ(heard, "a-a");
    // Switched off while out of view, it adds nothing to the string, and it must stay silent when
    // the camera comes back: the next frame adds just the b.
    first->SetEnabled(false);
    VisibilityWatcher* second = watch('b');
    mover.to = {};
    RunFrames();
    EXPECT_EQ(heard, "a-ab");
    // Switched on with the camera already in place, the watcher has to tell of a view that didn't
    // change in this frame.
    first->SetEnabled(true);
    second->Owner().Destroy();
    RunFrames();
    EXPECT_EQ(heard, "a-aba-b");  // The destroyed one says that it has gone.
    mover.to = {500, 0};
    RunFrames();
    EXPECT_EQ(heard, "a-aba-b-a");
}

// A box is kept between calls, so each change that it is made from must have it measured again: the holder's place,
// the object's own, and every setting of the picture that its size and its side of the pivot follow.
TEST_F(WorldRenderersTest, AKeptBoxFollowsEveryChangeThatItIsMadeFrom) {
    // The pivot lies at a fifth of the width, so a flip moves the box to the other side; with a
    // centred pivot the flip case would change nothing.
    const Sprite offCentre = Sprite::FromBitmap(Bitmap({40, 20}), {}, {0.2f, 0.5f});
    const std::vector<std::pair<const char*, std::function<void(SpriteRenderer&)>>> changes{
        {"holder moves",
         [](SpriteRenderer& shown) {
             shown.Owner().Parent()->SetPosition({3, 1});
         }},
        {"holder turns", [](SpriteRenderer& shown) { shown.Owner().Parent()->SetLocalRotation(30); }},
        {"holder shrinks", [](SpriteRenderer& shown) { shown.Owner().Parent()->SetLocalScale(0.5f); }},
        {"object moves",
         [](SpriteRenderer& shown) {
             shown.Owner().SetLocalPosition({0, -2});
         }},
        {"new holder",
         [](SpriteRenderer& shown) {
             shown.Owner().SetParent(&Build([](Object& root) { root.SetPosition({-4, 0}); }));
         }},
        {"sprite", [](SpriteRenderer& shown) { shown.sprite = Sprite::Named("farm/fixed/silo"); }},
        {"flip", [](SpriteRenderer& shown) { shown.flipX = true; }},
        {"mode", [](SpriteRenderer& shown) { shown.mode = SpriteRenderer::Mode::Tiled; }},
        {"size",
         [](SpriteRenderer& shown) {
             shown.mode = SpriteRenderer::Mode::Sliced;
             // Measures the box once in sliced mode, so that the change of size alone has to make
             // it measured again. Without this call, the change of mode would hide a size that
             // goes unnoticed.
             shown.Bounds();
             shown.size = {3, 2};
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Builds the same picture under a new holder at each call. One is measured before the
        // change and the other only after it, so the second has no earlier box to keep and serves
        // as the answer for the first.
        const auto show = [&offCentre] {
            Object& holder = Build([](Object& root) { root.SetPosition({1, 1}); });
            return &holder.AddChild("picture").Add<SpriteRenderer>(offCentre);
        };
        SpriteRenderer& kept = *show();
        const Box before = kept.Bounds();
        change(kept);
        SpriteRenderer& fresh = *show();
        change(fresh);
        // Guards the case itself: a change that leaves the box alone would let a stale box pass.
        ASSERT_NE(fresh.Bounds(), before);
        EXPECT_EQ(kept.Bounds(), fresh.Bounds());
        EXPECT_NE(kept.Bounds(), before);
    }
}

}  // namespace
