/*
 * Builds small widget trees on a screen canvas and checks their boxes, what the pointer hits and
 * what gestures do. Block and Shelf supply the widgets, Swipe and the pointer calls drive them,
 * and IsAt and GestureRecorder make the outcome comparable. Unless a test resizes the screen or
 * adds a scaler, the expected numbers assume 1280 by 720, where one canvas unit is one pixel, with
 * y counted up from the bottom. Where no frame runs between a change and its check, the answer
 * must already be right when it is asked for.
 */
#include "engine/ui/Ui.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace {

/// Writes down its calls, one letter each.
struct GestureRecorder : Component, PointerHandler {
    std::string calls;
    Vec2 moved;

    void OnPointerDown(const PointerEvent&) override { calls += 'D'; }
    void OnDragBegin(const PointerEvent&) override { calls += 'B'; }
    // Adds no letter, so calls doesn't depend on how many moves a drag is made of. The deltas must
    // add up to the whole movement.
    void OnDrag(const PointerEvent& event) override { moved += event.delta; }
    void OnPointerUp(const PointerEvent&) override { calls += 'U'; }
    void OnClick(const PointerEvent&) override { calls += 'C'; }
};

testing::AssertionResult IsAt(const UiRect& rect, const Box& expected) {
    const Box box = rect.ScreenBox();
    // The distances of both corners are added, so the 0.05 pixels are shared between them.
    if (Distance(box.min, expected.min) + Distance(box.max, expected.max) < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "at " << box.min.x << "," << box.min.y << " to " << box.max.x << ","
                                       << box.max.y;
}

class UiTest : public EngineTest {
protected:
    /// A blocking rectangle, placed from its parent's bottom left corner.
    static Object& Block(Object& parent, Vec2 corner = {}, Vec2 size = {100, 100}) {
        Object& object = parent.AddChild("Block");
        object.Add<Image>().Rect().Dock(Anchor::BottomLeft, corner, size);
        return object;
    }

    /// A view from (0, 0) to (300, 100) on ten rows that are 100 wide.
    ScrollView& Shelf() {
        ScrollView& view = root.AddChild("Shelf").Add<ScrollView>(Axis::Horizontal);
        view.Rect().Dock(Anchor::BottomLeft, {}, {300, 100});
        view.Content().Owner().Add<HorizontalLayout>();
        // Ten rows of 100 make 1000 units of content in a view of 300, so the offset can rest
        // anywhere from 0 to 700.
        for (int row = 0; row < 10; ++row) Block(view.Content().Owner()).Add<GestureRecorder>();
        return view;
    }

    void Swipe(Vec2 from, Vec2 to) {
        Press(from);
        // The pointer travels in four equal moves, the last of them exactly onto the end point, so
        // a drag has steps in between and the release happens where it was asked for.
        for (int step = 1; step <= 4; ++step) MoveTo(Lerp(from, to, static_cast<float>(step) / 4));
        Release();
    }

    Camera& camera = Build([](Object& object) { object.Add<Camera>(); }).Get<Camera>();
    Object& root = Build([](Object& object) { object.Add<Canvas>(); });
};

TEST_F(UiTest, RectanglesFollowTheScreenAndTheCameraAtOnce) {
    // The margins are left, top, right and bottom: the bar runs from 10 to 1280 - 30 = 1250 across
    // and from 600 to 720 - 20 = 700 up.
    UiRect& bar = UiRect::Of(root.AddChild("Bar")).Stretch({10, 20, 30, 600});
    UiRect& corner = UiRect::Of(bar.Owner().AddChild("Corner")).Dock(Anchor::TopRight, {-5, -5}, {40, 20});
    EXPECT_TRUE(IsAt(bar, {{10, 600}, {1250, 700}}));

    camera.Owner().SetPosition({30, -12});
    camera.size = 3;
    EXPECT_TRUE(IsAt(corner, {{1205, 675}, {1245, 695}}));

    // The smaller of the two ratios to 1280 by 720 sets the scale, here 2. The corner's right edge
    // is then (1280 - 30 - 5) * 2 = 2490 and its top (960 - 20 - 5) * 2 = 1870.
    Screen::Get().Resize({2560, 1920});  // 1280 by 960 units.
    EXPECT_TRUE(IsAt(corner, {{2410, 1830}, {2490, 1870}}));
    Screen::Get().Resize({1680, 720});
    EXPECT_TRUE(IsAt(corner, {{1605, 675}, {1645, 695}}));
}

TEST_F(UiTest, ACanvasTakesTheScaleOfTheScalerThatItHasNow) {
    Canvas& canvas = root.Get<Canvas>();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1);  // The defaults, at 1280 by 720.

    CanvasScaler& first = root.Add<CanvasScaler>();
    first.rule.reference = {640, 360};
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2);
    first.rule.reference = {320, 180};
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 4);

    root.Add<CanvasScaler>().rule.reference = {2560, 1440};
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 4);  // The first still counts.
    // The removal is only looked for after a frame. The second scaler then counts, with 1280 /
    // 2560 = 0.5.
    first.Remove();
    RunFrames();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    root.Get<CanvasScaler>().Remove();
    RunFrames();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1);
}

TEST_F(UiTest, ARectangleMovedInTheWorldOrToAnotherParentStaysConsistent) {
    UiRect& hand = UiRect::Of(root.AddChild("Hand")).Place(Anchor::BottomLeft, {}, {20, 20});
    camera.Owner().SetPosition({7, 7});
    // The camera looks at (7, 7), so that world point is the middle of the screen, (640, 360) from
    // the bottom left corner.
    hand.SetWorldPosition({7, 7});
    EXPECT_LT(Distance(hand.AnchoredPosition(), {640, 360}), 0.01f);

    Object& panel = Block(root, {100, 100}, {200, 200});
    hand.Owner().SetParent(&panel, Object::Keep::WorldPlace);
    EXPECT_TRUE(IsAt(hand, {{630, 350}, {650, 370}}));
    // Without Keep::WorldPlace the anchored position is what survives the change of parent. The
    // hand's middle ends up 10 units from the root's corner, where keeping the place would have
    // left it at 110.
    hand.SetAnchoredPosition({10, 10}).Owner().SetParent(&root);
    EXPECT_TRUE(IsAt(hand, {{0, 0}, {20, 20}}));
}

TEST_F(UiTest, NestedLayoutsFollowTheirContent) {
    Object& column = root.AddChild("Column");
    column.Add<VerticalLayout>(10, Anchor::TopLeft).padding = Margins::All(5);
    column.Add<ContentSizeFitter>().Rect().Dock(Anchor::TopLeft, {}, {});
    Object& row = column.AddChild("Row");
    row.Add<HorizontalLayout>(4);
    row.Add<ContentSizeFitter>();
    Label& label = row.AddChild("Label").Add<Label>("1");
    label.Owner().Add<ContentSizeFitter>();
    Object& icon = Block(row, {}, {40, 40});
    UiRect& footer = Block(column, {}, {20, 20}).Get<UiRect>();
    // The icon makes the row 40 high, so the footer's top is 720 - 5 - 40 - 10 = 665, counting the
    // padding, the row and the spacing.
    EXPECT_TRUE(IsAt(footer, {{5, 645}, {25, 665}}));

    label.SetText("1,000,000");
    EXPECT_NEAR(column.Get<UiRect>().Size().x, label.PreferredSize().x + 4 + 40 + 10, 0.01f);
    icon.SetSiblingIndex(0);
    EXPECT_TRUE(IsAt(icon.Get<UiRect>(), {{5, 675}, {45, 715}}));
    // A row that is switched off gives up its spacing as well as its height: the footer moves up
    // to 720 - 5 = 715. Once the footer has left too, only the padding of 5 on each side remains.
    row.SetActive(false);
    EXPECT_TRUE(IsAt(footer, {{5, 695}, {25, 715}}));
    footer.Owner().SetParent(&root);
    EXPECT_EQ(column.Get<UiRect>().Size(), Vec2(10, 10));
}

TEST_F(UiTest, AGridWrapsAndCameraMotionRunsNoLayout) {
    struct Counter : Widget {
        int runs = 0;
        void Arrange() override { ++runs; }
    };
    Object& grid = Block(root, {}, {170, 200});
    // Three cells and two gaps take 3 * 50 + 2 * 10 = 170, exactly the width of the grid, so the
    // fourth cell starts a new line.
    grid.Add<GridLayout>(Vec2{50, 40}, Vec2{10, 10});
    for (int cell = 0; cell < 4; ++cell) Block(grid);
    const Counter& counter = root.Add<Counter>();
    EXPECT_TRUE(IsAt(grid.Child(2).Get<UiRect>(), {{120, 160}, {170, 200}}));
    EXPECT_TRUE(IsAt(grid.Child(3).Get<UiRect>(), {{0, 110}, {50, 150}}));

    // Read after the boxes above were asked for, so that layout caused by building the grid isn't
    // blamed on the camera.
    const int runs = counter.runs;
    camera.Owner().SetPosition({3.3f, 1.7f});
    camera.size = 7.1f;
    RunFrames();
    EXPECT_EQ(counter.runs, runs);
}

TEST_F(UiTest, TheFrontMostBlockingWidgetIsHit) {
    Object& back = Block(root, {}, {400, 400});
    Object& window = Block(root, {}, {100, 100});
    Object& front = Block(window, {50, 0}, {200, 100});
    EXPECT_EQ(Ui::HitTest({200, 50}), &front);
    EXPECT_EQ(Ui::HitTest({500, 50}), nullptr);

    window.Add<Clip>();
    // The clip cuts front off at x = 100, though its own rectangle runs on to 250. At 200 only the
    // block behind is left to hit.
    EXPECT_EQ(Ui::HitTest({200, 50}), &back);
    EXPECT_EQ(Ui::HitTest({75, 50}), &front);
    front.Get<Image>().SetHitFilter([](Vec2 local) { return local.x > 30; });
    // The point lies 25 inside front's left edge, where the filter refuses it, so the search goes
    // on to the window behind.
    EXPECT_EQ(Ui::HitTest({75, 50}), &window);
    window.Add<AlphaGroup>().SetBlocksPointer(false);
    EXPECT_EQ(Ui::HitTest({90, 50}), &back);
    back.SetLocalScale(0);
    EXPECT_EQ(Ui::HitTest({90, 50}), nullptr);
}

// What lies under a pointer that holds still is kept from frame to frame, so each change that it hangs on must be seen.
TEST_F(UiTest, WhatLiesUnderAStillPointerIsLookedForAgainAfterAnyChangeToIt) {
    struct Change {
        const char* name;
        std::function<void(Object& block)> make;
        std::function<void()> undo = [] {};
        bool leavesNothing = false;  // Rather than the block behind.
    };
    Canvas& canvas = root.Get<Canvas>();
    Object* cover = nullptr;  // What a change puts in front.
    // Stays empty during the loop and starts below the root's canvas. It is raised over it further
    // down.
    Canvas& under = Build([](Object& object) { object.Add<Canvas>(Canvas::Space::Screen, -1); }).Get<Canvas>();
    const std::vector<Change> changes{
        {"moved",
         [](Object& block) {
             block.SetLocalPosition(block.LocalPosition() + Vec2{500, 0});
         }},
        {"resized",
         [](Object& block) {
             block.Get<UiRect>().SetSize({20, 20});
         }},
        {"switched off", [](Object& block) { block.SetActive(false); }},
        {"no longer blocking", [](Object& block) { block.Get<Image>().SetBlocksPointer(false); }},
        {"shielded", [](Object& block) { block.Get<AlphaGroup>().SetBlocksPointer(false); }},
        {"masked", [](Object& block) { block.Get<Image>().SetHitFilter([](Vec2) { return false; }); }},
        {"sent back", [](Object& block) { block.SetSiblingIndex(0); }},
        {"destroyed", [](Object& block) { block.Destroy(); }},
        {"covered", [&](Object&) { cover = &Block(root); }},
        {"canvas off", [&](Object&) { canvas.SetEnabled(false); }, [&] { canvas.SetEnabled(true); }, true},
        {"unseen", [this](Object&) { camera.layerMask = 0; }, [this] { camera.layerMask = ~0u; }, true},
    };
    // The only move before the loop. From here on each new answer must come from a change in the
    // scene, not from the pointer.
    MoveTo({50, 50});
    for (const Change& change : changes) {
        Object& behind = Block(root);
        // A later sibling is drawn in front, so block hides behind, which has the same rectangle
        // and is what should be found once block is out of the way.
        Object& block = Block(root);
        block.Add<AlphaGroup>();
        RunFrames(2);
        EXPECT_EQ(Ui::UnderPointer(), &block) << change.name;

        change.make(block);
        RunFrames();
        const Object* expected = cover ? cover : change.leavesNothing ? nullptr : &behind;
        EXPECT_EQ(Ui::UnderPointer(), expected) << change.name;
        EXPECT_EQ(Ui::IsPointerOver(), expected != nullptr) << change.name;

        change.undo();
        cover = nullptr;
        // The covering block is a child of the root as well and goes with the others, so the next
        // change starts from an empty canvas.
        for (Object* child : root.Children()) child->Destroy();
        RunFrames();
    }

    // A canvas that is raised over another.
    Object& block = Block(root);
    Object& over = Block(under.Owner());
    RunFrames();
    EXPECT_EQ(Ui::UnderPointer(), &block);
    under.sortingOrder = 1;
    RunFrames();
    EXPECT_EQ(Ui::UnderPointer(), &over);

    // A world canvas stays where it is while the camera moves, and the pointer then points elsewhere in the world.
    Object& sign = Build([](Object& object) {
        object.Add<Canvas>(Canvas::Space::World, 1);
        object.Add<Image>();
    });
    // The sign stands in the middle of the view, clear of the blocks left in the bottom left
    // corner. That is why nothing at all is found once the camera has moved away.
    MoveTo(Camera::Main()->WorldToScreen(sign.Position()));
    EXPECT_EQ(Ui::UnderPointer(), &sign);
    camera.Owner().SetPosition({5, 0});
    RunFrames();
    EXPECT_EQ(Ui::UnderPointer(), nullptr);
}

TEST_F(UiTest, CanvasesAreHitInDrawingOrderAndAWorldCanvasStaysPut) {
    Object& cover = Block(root, {}, {1280, 720});
    Object& sign = Build([](Object& object) {
        object.SetPosition({2, 0});
        object.Add<Canvas>(Canvas::Space::World, -1);
        object.Add<Image>();
    });
    camera.Owner().SetPosition({2, 0});
    EXPECT_EQ(Ui::HitTest({640, 360}), &cover);
    sign.Get<Canvas>().sortingOrder = 1;
    // The camera is centred on the sign, which puts its middle at x = 640. Its right edge falls
    // between 675 and 677, so these two points pin down its size on the screen.
    EXPECT_EQ(Ui::HitTest({675, 360}), &sign);
    EXPECT_EQ(Ui::HitTest({677, 360}), &cover);
}

TEST_F(UiTest, AButtonClicksOnlyForAReleaseOnItWhileOperable) {
    AlphaGroup& group = root.Add<AlphaGroup>();
    Button& button = Block(root).Add<Button>();
    Block(button.Owner(), {}, {50, 50});
    int clicks = 0;
    button.clicked.Connect(nullptr, [&clicks] { ++clicks; });

    // The press lands on the child block and the release on the button's own area. Both belong to
    // the button, so this is a click.
    Swipe({20, 20}, {80, 80});
    EXPECT_EQ(clicks, 1);
    Press({95, 95});
    // At 85 units wide the button no longer reaches the pointer at 95. A button that shrinks while
    // it is held must still get its click.
    button.Owner().SetLocalScale(0.85f);
    Release();
    EXPECT_EQ(clicks, 2);

    // None of the next four gestures may click: leaving before the release, pressing outside,
    // releasing on something that has come in front, and tapping while the group isn't
    // interactable.
    Swipe({20, 20}, {300, 20});
    Swipe({300, 20}, {20, 20});
    Press({20, 20});
    Object& cover = Block(root);
    Release();
    cover.SetActive(false);
    group.interactable = false;
    Tap({20, 20});
    EXPECT_EQ(clicks, 2);
    // A button that can't be operated still blocks the pointer.
    EXPECT_TRUE(Ui::IsPointerOver());
}

TEST_F(UiTest, AHandlerMayGoInTheMiddleOfAGesture) {
    Object& closer = Block(root);
    closer.Add<Button>().clicked.Connect(nullptr, [&closer] { closer.Destroy(); });
    Tap({50, 50});
    // No frame has run since the handler destroyed the block, so the pointer still counts as being
    // over it.
    EXPECT_TRUE(Ui::IsPointerOver());
    RunFrames();
    EXPECT_FALSE(Ui::IsPointerOver());

    GestureRecorder& pooled = Block(root).Add<GestureRecorder>();
    Press({50, 50});
    pooled.Owner().SetActive(false);
    RunFrames();
    pooled.Owner().SetActive(true);
    Release();
    // Being switched off ends the gesture for good: after coming back, the recorder hears neither
    // the release nor a click.
    EXPECT_EQ(pooled.calls, "D");

    Press({50, 50});
    pooled.Owner().Destroy();
    MoveTo({80, 50});
    MoveTo({90, 50});
    Release();
    EXPECT_TRUE(Ui::HasPress());
}

TEST_F(UiTest, AScrollViewSharesADragWithItsRows) {
    const struct {
        bool scrolls;
        Vec2 movement;
        const char* rowCalls;
        Vec2 rowMoved;
        float offset;
    } cases[] = {
        {true, {-4, 0}, "DUC", {}, 0},
        {true, {-32, 8}, "DU", {}, 32},
        {true, {-20, 200}, "DBU", {-20, 200}, 0},
        {false, {-120, 0}, "DBU", {-120, 0}, 0},
    };
    for (const auto& [scrolls, movement, rowCalls, rowMoved, offset] : cases) {
        ScrollView& view = Shelf();
        view.scrolls = scrolls;
        Press({250, 50});
        MoveTo(Vec2{250, 50} + movement / 4.f);
        MoveTo(Vec2{250, 50} + movement);
        // Checked before the release, because a released view may glide on.
        EXPECT_NEAR(view.Offset(), offset, 0.01f) << rowCalls;
        Release();
        const auto& row = view.Content().Owner().Child(2).Get<GestureRecorder>();
        EXPECT_EQ(row.calls, rowCalls);
        EXPECT_EQ(row.moved, rowMoved);
        // Each case builds its own shelf at the same place, so the old one has to go out of the
        // way.
        view.Owner().SetActive(false);
    }
}

TEST_F(UiTest, AScrollViewGlidesSpringsBackAndFollowsTheWheel) {
    ScrollView& view = Shelf();
    Swipe({250, 50}, {210, 50});
    RunSeconds(3);
    // The swipe itself covers only 40 units, and the rest must come from gliding.
    EXPECT_GT(view.Offset(), 100);
    Swipe({290, 50}, {10, 50});
    RunSeconds(3);
    EXPECT_FLOAT_EQ(view.Offset(), 700);

    view.ScrollTo(0);
    Swipe({10, 50}, {290, 50});
    // The content is pulled past its start while the pointer holds it, and must then settle at
    // exactly 0.
    EXPECT_LT(view.Offset(), -20);
    RunSeconds(2);
    EXPECT_EQ(view.Offset(), 0);

    // Outside comes first, while the offset is still 0. After the turn over the view it would be
    // above 50 whatever the wheel did.
    for (const bool isOver : {false, true}) {
        MoveTo({isOver ? 100 : 600, 50});
        Input::Get().OnWheel(-1);
        RunSeconds(2);
        EXPECT_EQ(view.Offset() > 50, isOver);
    }
}

TEST_F(UiTest, ASliderKeepsItsDragAndReportsEachWholeStepOnce) {
    Slider& slider = Shelf().Content().Owner().Child(0).Add<Slider>();
    slider.fill = UiRect::Of(slider.Owner().AddChild("Fill")).Stretch();
    slider.SetRange(0, 2);
    slider.SetWholeNumbers(true);
    std::vector<float> heard;
    slider.changed.Connect(nullptr, [&heard](float value) { heard.push_back(value); });

    // The row is 100 wide for a range of 2. The press at 5 gives 0.1, which rounds to the present
    // 0 and isn't reported; 55 gives 1, and from 105 on the value stays at 2.
    Swipe({5, 50}, {205, 50});
    slider.isReadOnly = true;
    Tap({5, 50});
    // Read-only stops the pointer but not the program: the tap is ignored, while 1.2 is rounded to
    // 1 and reported.
    slider.SetValue(1.2f);
    EXPECT_EQ(heard, (std::vector<float>{1, 2, 1}));
    // Half of the range fills half of the row. The box starting at x = 0 also shows that the shelf
    // didn't scroll during the drag.
    EXPECT_TRUE(IsAt(*slider.fill, {{0, 0}, {50, 100}}));
}

}  // namespace
