/*
 * Drives the show and hide animations of panels frame by frame and checks their status, callbacks,
 * position and input. AddPanel puts a full-screen panel under a canvas that also holds the
 * UIManager. A test then makes its requests and runs either a few frames, to look into a running
 * animation, or the settling time, to look at the result.
 */
#include "engine/ui/Canvas.h"
#include "scenes/theme/Theme.h"
#include "support/EngineTest.h"
#include "ui/shell/UIManager.h"

namespace {

using enum UIAnimStatus;
using Edge = UIAnimation::MovePosition;

constexpr Vec2 ScreenCentre{640, 360};
// In seconds, 36 frames. It has to cover a show and the hide queued behind it, as the first test
// runs both within one such wait.
constexpr double Settled = 0.6;

class PanelAnimationTest : public EngineTest {
protected:
    /// A panel that has had its first frame, unless `prepare` has switched it off.
    UIAnimation& AddPanel(const std::function<void(UIAnimation&)>& prepare = {}) {
        const Template panel{"Panel", [&](Object& root) {
                                 UiRect::Of(root).Stretch();
                                 UIAnimation& animation = Theme::Fading(root);
                                 if (prepare) prepare(animation);
                             }};
        UIAnimation& animation = panel.Create(&canvas).Get<UIAnimation>();
        // In this frame a new panel switches itself off, so tests begin with a hidden one.
        RunFrames();
        return animation;
    }

    // The base class has already made the engine when this member is built.
    Object& canvas = Build([](Object& root) {
        root.Add<Canvas>();
        root.Add<UIManager>();
    });
};

TEST_F(PanelAnimationTest, RequestsQueueBehindTheRunningAnimation) {
    UIAnimation& panel = AddPanel();
    EXPECT_FALSE(panel.Owner().IsActive());
    std::vector<UIAnimStatus> statuses;
    panel.OnStatusChanged.Connect(nullptr, [&](UIAnimStatus status) { statuses.push_back(status); });
    std::string calls;

    // The panel is hidden already, so this request changes no status and its callback does not
    // run.
    panel.Hide([&] { calls += "needless "; });
    // The third callback waits for the hide that follows, and runs after that hide's own callback.
    panel.Show([&] { calls += "start "; }, [&] { calls += "shown "; }, [&] { calls += "once "; }, false);
    panel.Hide([&] { calls += "hidden "; });
    RunSeconds(Settled);
    EXPECT_EQ(statuses, (std::vector{IsAnimationShow, IsShow, IsAnimationHide, IsHide}));
    EXPECT_EQ(calls, "start shown hidden once ");
    EXPECT_FALSE(panel.Owner().IsActive());

    panel.Show();
    RunSeconds(Settled);
    panel.Hide();
    panel.Show();
    RunSeconds(Settled);
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_EQ(panel.Owner().Get<AlphaGroup>().alpha, 1);
}

// A request that waits behind an animation looks again only in the frame after that animation ends; a request made at
// the start of that frame must not be undone by the older one.
TEST_F(PanelAnimationTest, TheLastRequestHolds) {
    for (const bool isShownAtLast : {false, true}) {
        // With hideAtEnd off the panel's object stays active after a hide, so the status is what
        // tells the two ends apart.
        UIAnimation& panel = AddPanel([](UIAnimation& animation) { animation.hideAtEnd = false; });
        if (isShownAtLast) {
            panel.Show();
            RunSeconds(Settled);
        }
        const auto ask = [&](bool show) { show ? panel.Show() : panel.Hide(); };
        const UIAnimStatus wanted = isShownAtLast ? IsShow : IsHide;
        ask(!isShownAtLast);
        RunFrames(2);
        // Asked while the first request is still animating, so this is the older request that
        // waits.
        ask(!isShownAtLast);
        while (panel.IsAnimation()) RunFrames();
        // No frame runs between the end of the animation and this call, so the waiting request has
        // not yet looked again.
        ask(isShownAtLast);
        RunSeconds(Settled);
        EXPECT_EQ(panel.Status(), wanted) << "ending with a " << (isShownAtLast ? "show" : "hide");
        EXPECT_EQ(panel.IsOpen(), isShownAtLast);
    }

    // A show that overrules a waiting hide lets the panel that is coming in take input again at once.
    UIAnimation& panel = AddPanel();
    panel.Show();
    RunFrames(2);
    panel.Hide();
    // The panel is still coming in, but a waiting hide already counts as closed.
    EXPECT_FALSE(panel.IsOpen());
    panel.Show();
    EXPECT_TRUE(panel.IsOpen());
    RunSeconds(Settled);
    EXPECT_EQ(panel.Status(), IsShow);
    EXPECT_TRUE(panel.IsOpen());
}

TEST_F(PanelAnimationTest, TakesNoInputOnceItsHideIsAskedFor) {
    int presses = 0;
    int clicks = 0;
    UIAnimation& panel = AddPanel([&](UIAnimation& animation) {
        animation.hideAtEnd = false;
        Button& button = Theme::Backdrop(animation.Owner(), {.call = [&] { ++clicks, animation.Hide(); }});
        button.Owner().Add<PointerRelay>().pressed.Connect(nullptr, [&] { ++presses; });
    });

    // Once while the panel is still coming in, and once when it stands.
    for (const int frames : {4, 30}) {
        presses = clicks = 0;
        panel.Show();
        RunFrames(frames);
        // Each tap takes two frames, so twenty span 40 frames and go on through the whole hide.
        // Only the first may reach the button, since its click asks for the hide.
        for (int tap = 0; tap < 20; ++tap) Tap(ScreenCentre);
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(panel.Owner().IsActive());
        // The object is still active here, so it must be left out of hit tests by other means.
        EXPECT_EQ(canvas.Get<Canvas>().HitTest(ScreenCentre), nullptr);
    }
}

TEST_F(PanelAnimationTest, TheFirstShowOfAnInactivePanelStands) {
    // Switched off before its first frame, the panel meets that frame only after Show, and the
    // frame must not hide it again.
    UIAnimation& panel = AddPanel([](UIAnimation& animation) { animation.Owner().SetActive(false); });
    panel.Show();
    RunSeconds(Settled);
    EXPECT_TRUE(panel.Owner().IsActive());
}

TEST_F(PanelAnimationTest, SlidesFromBeyondItsEdge) {
    // Each start is half the screen plus half the panel of 200 by 400: 360 + 200 = 560 vertically
    // and 640 + 100 = 740 horizontally, with y growing upwards.
    for (const auto& [edge, start] : {std::pair{Edge::BottomScreenEdge, Vec2{0, -560}},
                                      {Edge::TopScreenEdge, {0, 560}},
                                      {Edge::LeftScreenEdge, {-740, 0}},
                                      {Edge::RightScreenEdge, {740, 0}}}) {
        UIAnimation& panel = Theme::SlideFrom(AddPanel(), edge);
        const UiRect& rect = panel.GetRectTransform().Place(Anchor::Centre, {}, {200, 400});
        panel.Show();
        // Holds before any frame has run, so Show itself moves the panel to its start.
        EXPECT_EQ(rect.AnchoredPosition(), start);
        RunSeconds(Settled);
        EXPECT_EQ(rect.AnchoredPosition(), Vec2{});
        panel.Hide();
        RunSeconds(Settled);
        EXPECT_EQ(rect.AnchoredPosition(), start);
    }
}

TEST_F(PanelAnimationTest, OnlyAPopupIsDroppedWhileAnotherComesIn) {
    const auto asPopup = [](UIAnimation& animation) { animation.navigation = UIAnimation::NavigationType::Popup; };
    UIAnimation& first = AddPanel(asPopup);
    UIAnimation& second = AddPanel(asPopup);
    UIAnimation& plain = AddPanel();
    // All three ask within one frame: the first popup is coming in when the second asks, so the
    // second is dropped, while the plain panel is let through.
    for (UIAnimation* panel : {&first, &second, &plain}) panel->Show();
    RunSeconds(Settled);
    EXPECT_EQ(second.Status(), IsHide);
    EXPECT_EQ(plain.Status(), IsShow);

    UIManager::ResetAllUIAnimaion();
    EXPECT_EQ(first.Status(), IsAnimationHide);
    // One popup is still listed while the first is on its way out.
    EXPECT_EQ(UIManager::listPopup().size(), 1u);
}

TEST_F(PanelAnimationTest, AShowEndsWithThatOfItsLastElement) {
    UIAnimation* element = nullptr;
    UIAnimation& panel =
        AddPanel([&](UIAnimation& parent) { element = &Theme::Fading(Theme::Group(parent.Owner(), "Element")); });
    panel.Show();
    // After 24 frames the panel still counts as coming in; the 12 frames below complete the 0.6
    // seconds, by which the element has to be done too.
    RunSeconds(0.4);
    EXPECT_EQ(panel.Status(), IsAnimationShow);
    RunSeconds(0.2);
    EXPECT_EQ(panel.Status(), IsShow);
    EXPECT_TRUE(element->Owner().IsActiveInScene());
}

}  // namespace
