/*
 * Checks drawing by comparing pixels, draw-call counts and page counts with values worked out by
 * hand. Scene tests add renderers to live objects and capture what the fixture's camera sees,
 * while painter tests skip the scene and rasterise a draw list directly through Painted. World and
 * painter positions count y upwards but bitmap rows run downwards, so expected pictures are pasted
 * with y flipped. The last tests exercise the texture pages and the art lookup underneath.
 */
#include "engine/render/Graphics.h"

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteData.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel Black{0, 0, 0, 255};
constexpr int Side = 100;

Sprite Square(Pixel color) { return Sprite::FromBitmap(Bitmap({20, 20}, color)); }

/// The pixel at a screen position.
Pixel At(const Bitmap& picture, int x, int y) { return picture.At(x, picture.Size().y - 1 - y); }

/// The camera shows the world from (0, 0) to (1, 1), one pixel to the art unit.
class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() : EngineTest({.screenSize = {Side, Side}}) {
        camera.size = 0.5f;
        camera.Owner().SetPosition({0.5f, 0.5f});
    }

    static SpriteRenderer& Show(const Sprite& sprite, Vec2 position = {0.5f, 0.5f}, int order = 0) {
        Object& object = Build([&](Object& root) { root.SetLocalPosition(position); });
        return object.Add<SpriteRenderer>(sprite, order);
    }

    /// What `paint` makes, with positions in pixels.
    static Bitmap Painted(const std::function<void(Painter&)>& paint) {
        DrawList list;
        SpritePages pages;
        list.Reset({Side, Side}, Color::Black());
        Painter painter(list, pages, {});
        paint(painter);
        return Rasterise(list);
    }

    // Takes a fresh capture on each call, so a changed property shows without running a frame.
    static Pixel Centre() { return At(Graphics::CaptureScreen(), 50, 50); }

    // Members are initialised after the base class and before the constructor's body, which can
    // therefore size and place this camera.
    Camera& camera = Build([](Object&) {}).Add<Camera>();
};

TEST_F(GraphicsTest, SortsByLayerOrderDepthAndAge) {
    SpriteRenderer& red = Show(Square(Red));
    SpriteRenderer& green = Show(Square(Green));
    // With all else equal, the younger renderer is in front. Switching the older one off and on
    // below must not make it the younger.
    EXPECT_EQ(Centre(), Green);
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_EQ(Centre(), Green);
    // From here each change overrules the one before: a lower depth beats age, sorting order beats
    // depth, and the layer beats order.
    red.Owner().depth = -1;
    EXPECT_EQ(Centre(), Red);
    green.sortingOrder = 1;
    EXPECT_EQ(Centre(), Green);
    red.sortingLayer = SortingLayer::Middle;
    EXPECT_EQ(Centre(), Red);
    red.Owner().Destroy();
    RunFrames();
    EXPECT_EQ(Centre(), Green);
}

TEST_F(GraphicsTest, PaintsOnlyWhatACameraSeesAndOnlyForAPresenter) {
    Show(Square(Red));
    Show(Square(Red), {5, 5});
    Show(Square(Green)).Owner().layer = 3;
    // The mask holds one bit per layer: 1 admits layer 0 and hides the green square on layer 3.
    // The square at (5, 5) is out of view, which leaves one quad to count.
    camera.layerMask = 1;
    camera.background = Blue.ToColor();
    RunFrames();
    EXPECT_EQ(Graphics::Stats().quads, 0);

    int quads = 0;
    Graphics::SetPresenter([&quads](const DrawList& list) { quads += list.Stats().quads; });
    RunFrames();
    EXPECT_EQ(quads, 1);
    camera.SetEnabled(false);
    // With no camera enabled even the blue background is gone, and the capture is black.
    EXPECT_EQ(Centre(), Black);
}

TEST_F(GraphicsTest, BatchesAcrossOtherTexturesUnlessThatWouldChangeThePicture) {
    const Sprite red = Square(Red);
    const Sprite green = Square(Green);
    Show(red, {0.15f, 0.15f});
    Show(green);
    SpriteRenderer& last = Show(red, {0.85f, 0.85f});
    // The squares are 0.2 wide and do not overlap here, so the last red can join the first red's
    // draw call ahead of the green.
    EXPECT_EQ(Graphics::Paint(&camera).Stats().drawCalls, 2);
    last.Owner().SetPosition({0.5f, 0.5f});
    EXPECT_EQ(Centre(), Red);
    // Now the last red covers the green. Drawn along with the first red it would end up
    // underneath, so it needs a third call.
    EXPECT_EQ(Graphics::Stats().drawCalls, 3);
}

TEST_F(GraphicsTest, ArtOfEveryFolderAndFlatColourShareOneDrawCall) {
    Show(Sprite::Named("farm/fixed/silo"), {0.5f, 0});
    Show(Sprite::Named("icons/products/wheat"));
    EXPECT_NE(Centre(), Black);
    Build([](Object& root) { root.Add<ShapeRenderer>().AddStroke({{0, 0}, {1, 1}}, 0.1f, Blue.ToColor()); });
    EXPECT_EQ(Centre(), Blue);
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
}

TEST_F(GraphicsTest, ACaptureIsUprightMirroredBlendedOnceAndSurvivesPng) {
    Bitmap art({20, 20}, Red);
    art.Paste(Bitmap({10, 10}, Green), {});
    SpriteRenderer& renderer = Show(Sprite::FromBitmap(art));
    // The art covers pixels 40 to 59 both ways, and its green quarter was pasted at the top left,
    // so this is the top left pixel of the sprite.
    EXPECT_EQ(At(Graphics::CaptureScreen(), 40, 59), Green);
    renderer.flipX = true;
    renderer.color.a = 0.5f;

    const Bitmap picture = Graphics::RenderCamera(camera, {Side, Side}, true);
    Bitmap expected({Side, Side});
    // Half opacity gives alpha 128 while the colour stays at 255; blending twice would darken it.
    // The flip moves the green quarter to the right half, from column 50.
    expected.Paste(Bitmap({20, 20}, {255, 0, 0, 128}), {40, 40});
    expected.Paste(Bitmap({10, 10}, {0, 255, 0, 128}), {50, 40});
    EXPECT_TRUE(picture == expected);
    EXPECT_TRUE(Bitmap::DecodePng(picture.EncodePng()) == picture);
    EXPECT_THAT([] { Bitmap::DecodePng("junk", "a.png"); }, ThrowsMessage<std::exception>(HasSubstr("a.png")));
}

TEST_F(GraphicsTest, NestedClipsCutWithoutSqueezing) {
    Bitmap art({Side, Side}, Red);
    art.Paste(Bitmap({30, Side}, Green), {});
    const Sprite sprite = Sprite::FromBitmap(art);
    Bitmap expected({Side, Side}, Black);
    // The clips intersect in 20 to 60 both ways, which is rows 40 to 79 from the top. The green
    // strip covers columns 0 to 29 of the unscaled art, so 10 of its columns remain; squeezing the
    // art into the clip would show more of them.
    expected.Paste(Bitmap({40, 40}, Red), {20, 40});
    expected.Paste(Bitmap({10, 40}, Green), {20, 40});
    EXPECT_TRUE(expected == Painted([&](Painter& painter) {
                    painter.PushClip({{0, 0}, {60, 60}});
                    painter.PushClip({{20, 20}, {90, 90}});
                    painter.DrawSprite(sprite, Affine::From({50, 50}));
                }));
}

TEST_F(GraphicsTest, SlicingKeepsTheBorders) {
    Bitmap art({30, 30}, Red);
    art.Paste(Bitmap({20, 20}, Green), {5, 5});
    SpriteData data = Sprite::FromBitmap(art).Data();
    // The borders of 10 take in the 5 pixels of red and 5 of green. Only what lies between them
    // stretches, so the red frame stays 5 wide at size 100, where plain scaling would make it
    // about 17.
    data.lowBorder = data.highBorder = {10, 10};
    const Sprite panel(std::make_shared<SpriteData>(data));
    Bitmap expected({Side, Side}, Red);
    expected.Paste(Bitmap({90, 90}, Green), {5, 5});
    EXPECT_TRUE(expected == Painted([&](Painter& painter) { painter.DrawSliced(panel, {{}, {Side, Side}}, {}); }));
}

TEST_F(GraphicsTest, FillsShowTheRightQuarters) {
    using enum Fill::Method;
    // Clockwise from the top right.
    const Vec2i quarters[] = {{75, 75}, {75, 25}, {25, 25}, {25, 75}};
    // Each mark stands for one quarter in the order above: "..##" is the left half and ".##." the
    // bottom one. The third field of a fill reverses its direction, so a radial quarter moves from
    // the top right to the top left.
    const std::pair<Fill, std::string> cases[] = {
        {{Horizontal, 0.5f}, "..##"}, {{Horizontal, 0.5f, true}, "##.."}, {{Vertical, 0.5f}, ".##."},
        {{Radial, 0.25f}, "#..."},    {{Radial, 0.75f}, "###."},          {{Radial, 0.25f, true}, "...#"},
        {{Radial, 0}, "...."},        {{Radial, 0.75f, true}, ".###"},    {{Radial, 1}, "####"}};
    const Sprite red = Square(Red);
    for (const auto& [fill, expected] : cases) {
        // Some compilers reject a structured binding captured by a lambda, so a plain copy is
        // captured.
        const Fill asked = fill;
        const Bitmap picture = Painted([&](Painter& painter) {
            painter.DrawFilled(red, {{}, {Side, Side}}, {}, {}, asked);
        });
        std::string shown;
        for (const Vec2i& quarter : quarters) shown += At(picture, quarter.x, quarter.y) == Red ? '#' : '.';
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(GraphicsTest, AConcavePolygonLeavesItsNotchEmptyEitherWayRound) {
    // A U shape whose notch is 0.4 wide and 0.7 deep, open at the top. The point (0.5, 0) lies on
    // a straight edge, so a corner that does not turn is covered too.
    std::vector<Vec2> outline{{0, 0},       {0.5f, 0},    {1, 0},    {1, 1}, {0.7f, 1},
                              {0.7f, 0.3f}, {0.3f, 0.3f}, {0.3f, 1}, {0, 1}};
    ShapeRenderer& shape = Build([](Object&) {}).Add<ShapeRenderer>();
    Bitmap expected({Side, Side}, Red);
    expected.Paste(Bitmap({40, 70}, Black), {30, 0});
    for (int way = 0; way < 2; ++way) {
        shape.Clear();
        shape.AddPolygon(outline, Red.ToColor(), 0);
        EXPECT_TRUE(Graphics::CaptureScreen() == expected);
        // The second round gives the same corners in the opposite winding, which must fill the
        // same pixels.
        std::ranges::reverse(outline);
    }
}

TEST_F(GraphicsTest, PagesDropPicturesThatAreNoLongerShown) {
    const std::vector<StoredPicture> pictures(12, StoredPicture{.size = {1500, 1500}});
    SpritePages pages;
    for (const StoredPicture& picture : pictures) {
        pages.PaintCompactly([&] { pages.Place(picture); });
        // Twelve pictures of 1500 by 1500 are far more than one page of 4096 by 2048 can hold, so
        // a count of one means that earlier pictures were dropped.
        EXPECT_EQ(pages.Count(), 1);
    }
    int passes = 0;
    for (int frame = 0; frame < 5; ++frame) {
        pages.PaintCompactly([&] {
            ++passes;
            for (const StoredPicture& picture : pictures) pages.Place(picture);
        });
    }
    // PaintCompactly may run its callback more than once: here twice in the first frame, which
    // outgrows the single page, and once in each of the other four.
    EXPECT_EQ(passes, 6) << "a view that needs more pages keeps them";
}

TEST_F(GraphicsTest, TheLoadingScreenFitsTheOpeningPageAndTheNextPictureMovesToAFullOne) {
    // At their finest, and the logo also as it begins to grow.
    const std::vector<const StoredPicture*> pictures{&Sprite::Named("title/backdrop").Data().full,
                                                     &Sprite::Named("title/logo").Data().half,
                                                     &Sprite::Named("title/logo").Data().full};
    SpritePages pages;
    std::vector<Vec2i> pageSizes;
    for (int painting = 0; painting < 3; ++painting) {
        // Set again in each pass, so after the call it points to the page used by the last pass,
        // which the count below shows to be the only one.
        const Texture* page = nullptr;
        pages.PaintCompactly([&] {
            for (const StoredPicture* picture : pictures) page = pages.Place(*picture).texture;
        });
        EXPECT_EQ(pages.Count(), 1);
        pageSizes.push_back(page->Size());
    }
    const Vec2i full{4096, 2048};
    EXPECT_LT(pageSizes[0].x * pageSizes[0].y, full.x * full.y) << "the first picture would wait for a whole page";
    EXPECT_TRUE(pageSizes[1] == full && pageSizes[2] == full);
}

TEST_F(GraphicsTest, AClearedPageShowsItsNewPictures) {
    Texture page(Vec2i{1, 1});
    for (const Pixel color : {Red, Green}) {
        // By the second round the red pixels have been read, so dropping patches must also discard
        // what was already made from them.
        page.DropPatches();
        page.AddPatch({{}, [color] { return Bitmap({1, 1}, color); }});
        EXPECT_EQ(page.Pixels().At(0, 0), color);
    }
}

TEST_F(GraphicsTest, AHullCutsOffNoInk) {
    const Sprite tree = Sprite::Named("farm/obstacles/tree_pine");
    // Without a hull on this picture both paintings would be alike and the comparison would prove
    // nothing.
    ASSERT_FALSE(tree.Data().half.hull.empty());
    // A copy, so clearing its hull leaves the sprite found by name untouched.
    SpriteData whole = tree.Data();
    whole.half.hull.clear();
    const Affine place = Affine::From({50, 10}, 0, Vec2{0.3f});
    const Bitmap cut = Painted([&](Painter& painter) { painter.DrawSprite(tree, place); });
    const Sprite uncutTree(std::make_shared<SpriteData>(whole));
    const Bitmap uncut = Painted([&](Painter& painter) { painter.DrawSprite(uncutTree, place); });
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) ASSERT_NEAR(cut.At(x, y).g, uncut.At(x, y).g, 2) << x << ',' << y;
    }
}

TEST_F(GraphicsTest, MissingArtIsNamed) {
    EXPECT_FALSE(Sprite::Find("farm/nothing"));
    EXPECT_THAT([] { Sprite::Named("farm/nothing"); },
                ThrowsMessage<std::exception>(HasSubstr("art/farm/nothing.svg")));
    EXPECT_THAT([] { Sprite::Named("moon/rock"); }, ThrowsMessage<std::exception>(HasSubstr("atlas/moon.json")));

    SpriteData lost = Sprite::Named("icons/products/wheat").Data();
    lost.full.asset = "atlas/lost.pictures";
    Graphics::CaptureScreen();  // Past the opening page, which the second picture fetches everything again to leave.
    Show(Sprite(std::make_shared<SpriteData>(lost)));
    EXPECT_EQ(Centre(), Black);
    EXPECT_EQ(Centre(), Black);
    // Two captures but one error: a picture that fails to load is left out of the painting and
    // reported once, not again in each frame.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("atlas/lost.pictures")));
}

}  // namespace
