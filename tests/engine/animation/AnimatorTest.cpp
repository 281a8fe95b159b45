#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

namespace {

using AnimatorTest = EngineTest;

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
