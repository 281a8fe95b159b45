#include "engine/render/Repainter.h"

#include <gmock/gmock.h>

#include "engine/render/Graphics.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Texture.h"
#include "playtest/Driver.h"
#include "playtest/Furnishing.h"
#include "playtest/TemporaryFolder.h"

namespace {

/// How far the picture's shapes are from the list's, in pixels on either axis.
float MostDrift(const DrawList& list, const DrawList& picture) {
    float most = 0;
    for (std::size_t index = 0; index < list.Items().size(); ++index) {
        const std::span<const Vertex> corners = list.VerticesOf(list.Items()[index]);
        const std::span<const Vertex> shown = picture.VerticesOf(picture.Items()[index]);
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const Vec2 drift = corners[corner].position - shown[corner].position;
            most = std::max({most, std::abs(drift.x), std::abs(drift.y)});
        }
    }
    return most;
}

/// In units of a channel. A shape cut at a region's edge is shaded and sampled from corners of its own, whose rounding
/// may tip a colour or a texture's weight by its last step, and its blend over what is under it by one more.
constexpr int MostCutDifference = 2;

struct Difference {
    /// In units of a channel.
    int most = 0;
    double share = 0;
};

Difference Compared(const Bitmap& a, const Bitmap& b) {
    Difference difference;
    int differing = 0;
    for (int y = 0; y < a.Size().y; ++y) {
        for (int x = 0; x < a.Size().x; ++x) {
            const Pixel p = a.At(x, y);
            const Pixel q = b.At(x, y);
            const int most =
                std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            difference.most = std::max(difference.most, most);
            differing += most > 0 ? 1 : 0;
        }
    }
    difference.share = static_cast<double>(differing) / (a.Size().x * a.Size().y);
    return difference;
}

/// Keeps a picture and brings it up to date by the repainter's plans, as the window does with its own.
class RepaintedScreen {
public:
    /// Answers the plan, which holds until the next call.
    Repainter::Plan Paint(const DrawList& list) {
        repainter_.heldDrift = heldDrift;
        const Repainter::Plan plan = repainter_.Next(list);
        if (plan.isWhole) {
            picture_ = Rasterise(list);
        } else {
            RasteriseOver(*plan.list, plan.regions, picture_);
        }
        return plan;
    }
    const Bitmap& Picture() const { return picture_; }

    float heldDrift = 0;

private:
    Repainter repainter_;
    Bitmap picture_;
};

// ---- Small lists, in which each case shows one way for a picture to change.

constexpr Vec2i PictureSize{64, 48};
const Color Sky{0.2f, 0.4f, 0.8f, 1};

struct Shape {
    Box box;
    Color color;
};

void Fill(DrawList& list, const std::vector<Shape>& shapes, Color background = Sky, const Affine& view = {}) {
    list.Reset(PictureSize, background, view);
    for (const Shape& shape : shapes) {
        const Box& box = shape.box;
        const std::array<Corner, 4> corners{{{box.min, {}, shape.color},
                                             {{box.max.x, box.min.y}, {}, shape.color},
                                             {box.max, {}, shape.color},
                                             {{box.min.x, box.max.y}, {}, shape.color}}};
        list.Add(nullptr, corners, box.Intersected({{}, PictureSize}));
    }
}

const Color Rose{1, 0, 0, 0.5f};
const Color Leaf{0, 1, 0, 0.7f};
const Shape Left{{{4, 4}, {30, 30}}, Rose};
const Shape Middle{{{20.5f, 10.25f}, {44.75f, 40}}, Leaf};
const Shape Far{{{50, 30}, {62, 46}}, Rose};

struct Change {
    const char* name;
    std::vector<Shape> before;
    std::vector<Shape> after;
    /// The share of the picture that may be repainted.
    double mostShare;
};

TEST(Repainter, RepaintsWhatChangedAndGivesTheSamePicture) {
    const Shape moved{Middle.box.Grown({-0.5f, 0}), Leaf};
    const std::vector<Change> changes{
        {"nothing", {Left, Middle, Far}, {Left, Middle, Far}, 0},
        {"a shape moves", {Left, Middle, Far}, {Left, moved, Far}, 0.5},
        {"one appears", {Left, Far}, {Left, Middle, Far}, 0.5},
        {"one goes", {Left, Middle, Far}, {Left, Far}, 0.5},
        {"two swap their order", {Left, Middle, Far}, {Middle, Left, Far}, 0.6},
        {"a colour changes", {Left, Middle, Far}, {Left, {Middle.box, Rose}, Far}, 0.5},
        {"one runs off the edge", {Left, Far}, {Left, {{{40, 30}, {90, 60}}, Leaf}}, 0.5},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        DrawList before;
        DrawList after;
        Fill(before, change.before);
        Fill(after, change.after);
        RepaintedScreen screen;
        EXPECT_TRUE(screen.Paint(before).isWhole);
        const Repainter::Plan plan = screen.Paint(after);
        EXPECT_FALSE(plan.isWhole);
        EXPECT_LE(plan.share, change.mostShare);
        EXPECT_EQ(plan.regions.empty(), change.mostShare == 0);
        EXPECT_TRUE(screen.Picture() == Rasterise(after));
    }
}

TEST(Repainter, HoldsAShapeBackUntilItDriftsTooFar) {
    const auto at = [](float shift) {
        // Left stays; Middle drifts.
        return std::vector<Shape>{Left, {{Middle.box.min + Vec2{shift, 0}, Middle.box.max + Vec2{shift, 0}}, Leaf}};
    };
    DrawList first;
    DrawList nearby;
    DrawList further;
    Fill(first, at(0));
    Fill(nearby, at(0.2f));
    Fill(further, at(0.3f));
    RepaintedScreen screen;
    screen.heldDrift = 0.25f;
    screen.Paint(first);
    const Repainter::Plan held = screen.Paint(nearby);
    EXPECT_TRUE(held.regions.empty());
    EXPECT_TRUE(screen.Picture() == Rasterise(first));
    const Repainter::Plan moved = screen.Paint(further);
    EXPECT_FALSE(moved.regions.empty());
    EXPECT_TRUE(screen.Picture() == Rasterise(further));

    // One that sways to and fro within the drift still moves, a few times a second.
    RepaintedScreen swaying;
    swaying.heldDrift = 0.25f;
    swaying.Paint(first);
    DrawList near;
    Fill(near, at(0.1f));
    for (int picture = 1; picture <= Repainter::MostHeldPictures; ++picture) {
        SCOPED_TRACE(picture);
        EXPECT_TRUE(swaying.Paint(picture % 2 == 0 ? near : nearby).regions.empty());
        EXPECT_TRUE(swaying.Picture() == Rasterise(first));
    }
    EXPECT_FALSE(swaying.Paint(nearby).regions.empty());
    EXPECT_TRUE(swaying.Picture() == Rasterise(nearby));
}

TEST(Repainter, CutsShapesToTheRegionsAndTakesNoMoreDrawCallsThanTheWholePicture) {
    // A textured field, shaded from one corner, under a few small shapes far apart, each of which changes colour.
    constexpr Vec2i Size{256, 192};
    Texture page(Bitmap({8, 8}, Pixel{200, 180, 90, 255}));
    const auto paint = [&page](DrawList& list, Color color) {
        list.Reset(Size, Sky);
        const std::array<Corner, 4> field{{{{-3, 2}, {0, 0}, Color{0.3f, 1, 0.6f, 0.8f}},
                                           {{270, 5}, {1, 0}, Color::White()},
                                           {{266, 187}, {1, 1}, Color::White()},
                                           {{1, 184}, {0, 1}, Color::White()}}};
        list.Add(&page, field, {{0, 2}, Size});
        for (int shape = 0; shape < 4; ++shape) {
            const Vec2 corner{13.5f + 64.f * shape, 14.25f + 48.f * shape};
            const Box box{corner, corner + Vec2{5, 4}};
            const std::array<Corner, 4> square{{{box.min, {}, color},
                                                {{box.max.x, box.min.y}, {}, color},
                                                {box.max, {}, color},
                                                {{box.min.x, box.max.y}, {}, color}}};
            list.Add(nullptr, square, box);
        }
    };
    DrawList before;
    DrawList after;
    paint(before, Rose);
    paint(after, Color::Black());
    RepaintedScreen screen;
    screen.Paint(before);
    const Repainter::Plan plan = screen.Paint(after);
    EXPECT_GE(plan.regions.size(), 4u);
    EXPECT_LT(plan.share, 0.1);
    EXPECT_LE(plan.list->Stats().drawCalls, after.Stats().drawCalls);
    EXPECT_LE(Compared(screen.Picture(), Rasterise(after)).most, MostCutDifference);
}

TEST(Repainter, RepaintsAllForANewViewSizeBackgroundOrPage) {
    Texture page(Bitmap({8, 8}, Pixel{255, 255, 255, 255}));
    const auto paintOnPage = [&page](DrawList& list) {
        const std::array<Corner, 3> corners{{{{1, 1}, {0, 0}, {}}, {{9, 1}, {1, 0}, {}}, {{1, 9}, {0, 1}, {}}}};
        list.Add(&page, corners, {{1, 1}, {9, 9}});
    };
    const std::vector<std::pair<const char*, std::function<void(DrawList&)>>> changes{
        {"the view moves",
         [](DrawList& list) {
             Fill(list, {Left}, Sky, Affine::From({1, 0}));
         }},
        {"the background changes", [](DrawList& list) { Fill(list, {Left}, Color::Black()); }},
        {"the size changes", [](DrawList& list) { list.Reset(PictureSize + 1, Sky); }},
        {"the page is used afresh",
         [&](DrawList& list) {
             page.DropPatches();
             Fill(list, {Left});
             paintOnPage(list);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        DrawList list;
        Fill(list, {Left});
        paintOnPage(list);
        Repainter repainter;
        repainter.Next(list);
        EXPECT_FALSE(repainter.Next(list).isWhole);
        change(list);
        EXPECT_TRUE(repainter.Next(list).isWhole);
    }
}

// ---- The whole game, painted both ways frame by frame.

/// The full farm, played in the full game: it stands still, pans, slides a panel in, levels up, and plays a mini-game.
class RepaintedGameTest : public testing::Test {
protected:
    RepaintedGameTest() {
        Driver writer(options_);
        Furnishing::WriteFullFarmPlayer();
        writer.Wait(SettleSeconds);
        Furnishing().BuildFullFarm(Plots);
        writer.Quit();
    }

    /// Paints each frame both ways, and compares them.
    void Watch() {
        screen_.heldDrift = HeldDrift;
        Graphics::SetPresenter([this](const DrawList& list) {
            const Repainter::Plan plan = screen_.Paint(list);
            ++frames_;
            wholeFrames_ += plan.isWhole ? 1 : 0;
            const Difference difference = Compared(screen_.Picture(), Rasterise(*plan.picture));
            mostDifference_ = std::max(mostDifference_, difference.most);
            mostDifferingShare_ = std::max(mostDifferingShare_, difference.share);
            EXPECT_LE(MostDrift(list, *plan.picture), HeldDrift) << "frame " << frames_;
        });
    }

    /// As the window has it.
    static constexpr float HeldDrift = Repainter::UnseenDrift;
    static constexpr int Plots = 40;
    static constexpr double SettleSeconds = 8;
    TemporaryFolder folder_;
    LaunchOptions options_{.engine = {.screenSize = {640, 360}, .saveFolder = folder_.path},
                           .game = {.variant = BuildMarketing::AllGame, .isTest = true}};
    RepaintedScreen screen_;
    int frames_ = 0;
    int wholeFrames_ = 0;
    int mostDifference_ = 0;
    double mostDifferingShare_ = 0;
};

TEST_F(RepaintedGameTest, PaintsEveryFrameAsAWholeRepaintWould) {
    Driver driver(options_);
    driver.Wait(SettleSeconds);
    Watch();
    driver.Wait(1);
    const int stillWholeFrames = wholeFrames_;
    EXPECT_LT(stillWholeFrames, frames_ / 2) << "a still farm is mostly painted by regions";

    driver.Press({320, 200});
    driver.MoveTo({200, 150}, 0.5);
    driver.Release();
    EXPECT_GT(wholeFrames_, stillWholeFrames + 20) << "a pan repaints all";
    driver.Wait(0.5);

    // A panel slides in and out.
    driver.Tap(driver.Aim(Target("Btn_Shop_Click")));
    driver.Wait(1);
    driver.Tap(driver.Aim(Target("Btn_Shop_Click")));
    driver.Wait(0.5);

    // A level-up's fireworks, and the mini-game that follows it, with its bodies falling.
    driver.Tap(driver.Aim(Target("Btn_LevelUp_Click")));
    driver.Wait(1.5);
    driver.Tap(driver.Aim(Target("Btn_Take_Click")));
    ASSERT_TRUE(driver.RunUntil([] { return Target("GameManagerMiniGame").Find().has_value(); }));
    ASSERT_TRUE(driver.RunUntil([] { return !Target("UILoadGame").Find(); }));
    driver.Wait(3);
    Graphics::SetPresenter({});

    EXPECT_LE(mostDifference_, MostCutDifference);
    EXPECT_LT(mostDifferingShare_, 0.01);
    EXPECT_GT(frames_, 8 * Driver::FramesPerSecond);
}

}  // namespace
