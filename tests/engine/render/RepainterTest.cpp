#include "engine/render/Repainter.h"

#include <gmock/gmock.h>

#include <numeric>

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
        lastPicture_ = plan.picture;
        if (plan.isWhole) {
            picture_ = Rasterise(list);
        } else {
            RasteriseOver(*plan.list, plan.regions, picture_);
        }
        return plan;
    }
    const Bitmap& Picture() const { return picture_; }
    /// What the last plan's picture shows.
    const DrawList* LastPicture() const { return lastPicture_; }

    float heldDrift = 0;

private:
    Repainter repainter_;
    Bitmap picture_;
    const DrawList* lastPicture_ = nullptr;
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
}

TEST(Repainter, ShapesThatSwayWithinTheDriftStillMoveAndNotAllInOnePicture) {
    // A dozen small shapes far apart and alike, as a field of crops is, all held since the first picture.
    constexpr Vec2i Size{256, 192};
    constexpr int Shapes = 12;
    const auto swayed = [](float shift) {
        DrawList list;
        list.Reset(Size, Sky);
        for (int shape = 0; shape < Shapes; ++shape) {
            const Vec2 corner = Vec2{40.f * (shape % 6), 64.f * (shape / 6)} + Vec2{4.5f + shift, 6.25f};
            const Box box{corner, corner + Vec2{6, 5}};
            const Color color = Leaf;
            const std::array<Corner, 4> square{{{box.min, {}, color},
                                                {{box.max.x, box.min.y}, {}, color},
                                                {box.max, {}, color},
                                                {{box.min.x, box.max.y}, {}, color}}};
            list.Add(nullptr, square, box);
        }
        return list;
    };
    RepaintedScreen screen;
    screen.heldDrift = 0.25f;
    screen.Paint(swayed(0));
    std::vector<std::size_t> repainted;
    for (int picture = 1; picture <= Repainter::MostHeldPictures + 1; ++picture) {
        const DrawList list = swayed(picture % 2 == 0 ? 0.1f : 0.2f);
        repainted.push_back(screen.Paint(list).regions.size());
        EXPECT_TRUE(screen.Picture() == Rasterise(*screen.LastPicture()));
    }
    EXPECT_THAT(std::span(repainted).first(Repainter::MostHeldPictures / 2), testing::Each(0u));
    EXPECT_EQ(std::accumulate(repainted.begin(), repainted.end(), std::size_t{0}), std::size_t{Shapes});
    EXPECT_LT(std::ranges::max(repainted), std::size_t{Shapes / 2});
}

TEST(Repainter, HoldsShapesThatMeetAlikeSoThatNoGapOpensBetweenThem) {
    // A button sliced into two caps and a middle, which meet at their corners, pulsing about its centre as a win
    // panel's does: the outer corners drift further than the seams, so each piece would come due at another picture.
    constexpr float Centre = 32;
    const auto pulsed = [](float scale) {
        DrawList list;
        list.Reset(PictureSize, Sky);
        const std::array<float, 4> edges{20, 24, 40, 44};
        for (std::size_t piece = 0; piece < 3; ++piece) {
            const Box box{{Centre + (edges[piece] - Centre) * scale, 10 + 0.1f * scale},
                          {Centre + (edges[piece + 1] - Centre) * scale, 20 + 0.1f * scale}};
            const std::array<Corner, 4> quad{{{box.min, {}, Leaf},
                                              {{box.max.x, box.min.y}, {}, Leaf},
                                              {box.max, {}, Leaf},
                                              {{box.min.x, box.max.y}, {}, Leaf}}};
            list.Add(nullptr, quad, box);
        }
        return list;
    };
    RepaintedScreen screen;
    screen.heldDrift = 1;
    screen.Paint(pulsed(1));
    int heldPictures = 0;
    for (int picture = 1; picture <= 3 * Repainter::MostHeldPictures; ++picture) {
        SCOPED_TRACE(picture);
        const Repainter::Plan plan = screen.Paint(pulsed(1 + 0.004f * static_cast<float>(picture)));
        heldPictures += plan.regions.empty() ? 1 : 0;
        const DrawList& shown = *screen.LastPicture();
        for (std::size_t seam = 0; seam < 2; ++seam) {
            const std::span<const Vertex> left = shown.VerticesOf(shown.Items()[seam]);
            const std::span<const Vertex> right = shown.VerticesOf(shown.Items()[seam + 1]);
            EXPECT_EQ(left[1].position, right[0].position);
            EXPECT_EQ(left[2].position, right[3].position);
        }
    }
    EXPECT_GT(heldPictures, Repainter::MostHeldPictures) << "the pulse is mostly held back";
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

TEST(Repainter, ACutNextToACornerThatNearlyTouchesTheRegionLeavesNoSliver) {
    // A swayed sprite, as the farm drew it, over a shape that changes colour and so marks the region from 592,256 to
    // 640,288. One corner lies 0.07 pixels above the region's lower edge: cut there, its neighbour would be 0.14 pixels
    // away, and the long sliver between them covers the pixel at 609,275. The page's columns of texels alternate
    // between clear and opaque, so that the least slip of a texture point shows.
    constexpr Vec2i Size{1280, 720};
    Bitmap stripes({2048, 2048}, Pixel{});
    for (int y = 0; y < stripes.Size().y; ++y) {
        for (int x = 0; x < stripes.Size().x; x += 2) stripes.At(x, y) = Pixel{40, 120, 20, 255};
    }
    Texture page(std::move(stripes));
    const std::vector<std::array<float, 4>> sprite{
        {625.015869f, 262.509644f, 0.3878711f, 0.0004883f}, {627.986755f, 262.465912f, 0.3895334f, 0.0004883f},
        {656.795593f, 278.543640f, 0.4055176f, 0.0189452f}, {656.895264f, 285.314697f, 0.4055176f, 0.0265203f},
        {627.907410f, 302.629852f, 0.3891584f, 0.0454102f}, {621.041016f, 302.730896f, 0.3853163f, 0.0454102f},
        {594.527039f, 287.933929f, 0.3706055f, 0.0284235f}, {594.421814f, 280.784241f, 0.3706055f, 0.0204249f}};
    const auto paint = [&](DrawList& list, Color under) {
        list.Reset(Size, Sky);
        const Box box{{592.5f, 256.5f}, {639.5f, 287.5f}};
        const std::array<Corner, 4> square{{{box.min, {}, under},
                                            {{box.max.x, box.min.y}, {}, under},
                                            {box.max, {}, under},
                                            {{box.min.x, box.max.y}, {}, under}}};
        list.Add(nullptr, square, box);
        std::vector<Corner> corners;
        Box bounds{{sprite[0][0], sprite[0][1]}, {sprite[0][0], sprite[0][1]}};
        for (const auto& [x, y, u, v] : sprite) {
            corners.push_back({{x, y}, {u, v}, Color::White()});
            bounds = bounds.Joined({{x, y}, {x, y}});
        }
        list.Add(&page, corners, bounds);
    };
    DrawList before;
    DrawList after;
    paint(before, Rose);
    paint(after, Leaf);
    RepaintedScreen screen;
    screen.Paint(before);
    const Repainter::Plan plan = screen.Paint(after);
    ASSERT_EQ(plan.regions.size(), 1u);
    EXPECT_EQ(plan.regions[0], (Box{{592, 256}, {640, 288}}));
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
