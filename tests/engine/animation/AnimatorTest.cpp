#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

namespace {

// Turns by up to a degree either way, slides by 1.5 art units and stretches by 2%, over 3.2 seconds.
constexpr const char* Sway = "animators/crop_sway";
constexpr const char* Picture = "farm/fixed/silo";

class AnimatorTest : public EngineTest {
protected:
    /// A picture that sways about its holder's place.
    static Object& BuildSwaying(Vec2 place) {
        Object& holder = Build([place](Object& root) {
            root.SetPosition(place);
            Object& sway = root.AddChild("sway");
            sway.AddChild("picture").Add<SpriteRenderer>(Sprite::Named(Picture));
            sway.Add<Animator>(Sway);
        });
        return *holder.FindChild("sway");
    }
};

/// Moves the camera in its after-frame call, which comes after those of the animators built before it.
struct LatePan : Component {
    Handle<Camera> camera;
    std::optional<std::pair<Vec2, float>> to;  // Its place and size.

    void AfterFrame() override {
        if (!to) return;
        camera->Owner().SetPosition(to->first);
        camera->size = to->second;
    }
};

TEST_F(AnimatorTest, ASwayOutOfViewWaitsAndTheFrameThatBringsItInPosesItBeforeItIsDrawn) {
    Camera& camera = Build([](Object& root) { root.Add<Camera>(); }).Get<Camera>();
    Object& seen = BuildSwaying({0, 0});
    Object& away = BuildSwaying({30, 0});
    LatePan& pan = Build([](Object& root) { root.Add<LatePan>(); }).Get<LatePan>();
    pan.camera = camera;
    RunSeconds(1);
    ASSERT_NE(seen.LocalRotation(), 0);
    EXPECT_EQ(away.LocalRotation(), 0);
    EXPECT_EQ(away.LocalPosition(), Vec2{});

    // Both in view, after every other call of the frame has run.
    pan.to = {{15, 0}, 20};
    RunFrames();
    EXPECT_FLOAT_EQ(away.LocalRotation(), seen.LocalRotation());
    EXPECT_TRUE(Near(away.LocalPosition(), seen.LocalPosition()));
    EXPECT_FLOAT_EQ(away.LocalScale().y, seen.LocalScale().y);
}

TEST_F(AnimatorTest, ASwayJustOutOfViewIsPosedWhileItsTurnCouldBringItIn) {
    const Camera& camera = Build([](Object& root) { root.Add<Camera>(); }).Get<Camera>();
    RunFrames();
    const Box view = camera.View();
    const Box picture =
        Build([](Object& root) { root.Add<SpriteRenderer>(Sprite::Named(Picture)); }).Get<SpriteRenderer>().Bounds();
    // By the top right corner, which the turn moves furthest.
    const auto placeBeyond = [&](float gap) { return view.max - picture.min + gap; };
    const Object& near = BuildSwaying(placeBeyond(0.01f));
    const Object& far = BuildSwaying(placeBeyond(1));
    RunSeconds(1);
    EXPECT_NE(near.LocalRotation(), 0);
    EXPECT_EQ(far.LocalRotation(), 0);
}

// What an animator out of view covers is kept from frame to frame; whatever brings a picture into view without its
// part's origin must have it posed in that very frame: a picture that grows, as a crop's does, a holder that walks or
// is carried, and a picture that slides within its part.
TEST_F(AnimatorTest, ASwayOutOfViewIsPosedInTheFrameThatAChangeOfItsPictureOrOfAPlaceBringsIntoView) {
    const Camera& camera = Build([](Object& root) { root.Add<Camera>(); }).Get<Camera>();
    RunFrames();
    const Box view = camera.View();
    const Box picture =
        Build([](Object& root) { root.Add<SpriteRenderer>(Sprite::Named(Picture)); }).Get<SpriteRenderer>().Bounds();
    const std::vector<std::pair<const char*, std::function<void(Object&)>>> changes{
        {"grows",
         [](Object& sway) {
             auto& shown = sway.FindChild("picture")->Get<SpriteRenderer>();
             shown.mode = SpriteRenderer::Mode::Sliced;
             shown.size = shown.sprite.Size() * (3 / ArtUnitsPerWorldUnit);
         }},
        {"holder walks",
         [](Object& sway) {
             sway.Parent()->SetLocalPosition(sway.Parent()->LocalPosition() - Vec2{1.5f, 0});
         }},
        {"slides",
         [](Object& sway) {
             sway.FindChild("picture")->SetLocalPosition({-1.5f, 0});
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Its picture's left edge a unit to the right of the view, further than a turn can take it.
        Object& sway = BuildSwaying({view.max.x + 1 - picture.min.x, 0});
        RunSeconds(1);
        ASSERT_EQ(sway.LocalRotation(), 0);
        change(sway);
        ASSERT_FALSE(view.Contains(sway.Position()));
        RunFrames();
        EXPECT_NE(sway.LocalRotation(), 0);
        sway.Parent()->Destroy();
        RunFrames();
    }
}

// A sway has no transition and nothing to tell, so it takes no call of its own in a frame: it is still posed in each
// one, and one that is given something to tell takes its calls again.
TEST_F(AnimatorTest, ASwayWithoutCallsOfItsOwnIsPosedInEveryFrameUntilItHasSomethingToTell) {
    struct Counter : StateBehaviour {
        int& updates;
        explicit Counter(int& count) : updates(count) {}
        void StateUpdated(Animator& /*animator*/, float /*progress*/) override { ++updates; }
    };
    Build([](Object& root) { root.Add<Camera>(); });
    Object& sway = BuildSwaying({0, 0});
    std::vector<float> turns;
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        turns.push_back(sway.LocalRotation());
    }
    EXPECT_NE(turns[1], turns[0]);
    EXPECT_NE(turns[2], turns[1]);

    int updates = 0;
    Animator& animator = sway.Get<Animator>();
    animator.AddBehaviour("sway", std::make_unique<Counter>(updates));
    RunFrames(3);
    EXPECT_EQ(updates, 3);
    EXPECT_NE(sway.LocalRotation(), turns[2]);

    // Off and on again, and played afresh from the start of its clip.
    animator.SetEnabled(false);
    RunFrames();
    animator.SetEnabled(true);
    animator.Play("sway");
    RunFrames();
    EXPECT_EQ(updates, 4);
    EXPECT_NEAR(sway.LocalRotation(), turns[0], 0.05f);
}

// The two halves of a split move apart by 60 units between 1.4 and 1.9 seconds, turning by 50 degrees, and shrink to
// nothing by 2 seconds.
constexpr const char* Split = "animators/farmrescue_split";

TEST_F(AnimatorTest, APartKeepsTheWayItIsPosedUntilItIsGoneWhereverItMoves) {
    Object& halves = Build([](Object& object) {
        UiRect::Of(object.AddChild("left")).SetAnchoredPosition({10, 0});
        object.AddChild("right", {1, 0});
        object.Add<Animator>(Split);
    });
    Object& left = *halves.FindChild("left");
    Object& right = *halves.FindChild("right");
    RunSeconds(1.6);
    EXPECT_LT(left.Get<UiRect>().AnchoredPosition().x, 10);
    EXPECT_GT(right.LocalPosition().x, 1);

    // By its rectangle under another parent too; the gone part is left alone.
    Object& shelf = Build([](Object& object) { UiRect::Of(object); }, "Shelf");
    left.SetParent(&shelf);
    right.Destroy();
    RunSeconds(0.5);
    EXPECT_NEAR(left.Get<UiRect>().AnchoredPosition().x, 10 - 60, 1e-3);
    EXPECT_NEAR(left.LocalRotation(), 50, 1e-3);
    EXPECT_EQ(left.LocalScale(), Vec2{});
}

TEST_F(AnimatorTest, APartThatAClipFadesButCannotFadeIsNamedOnTheFirstFrame) {
    Build([](Object& object) {
        object.AddChild("note");
        object.AddChild("glow");
        object.Add<Animator>("animators/order_note");
    });
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("fades \"glow\", which has nothing to fade")));
}

}  // namespace
