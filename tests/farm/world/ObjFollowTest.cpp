#include "farm/world/ObjFollow.h"

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "framework/helpers/Util.h"
#include "scenes/farm/DraggedIcon.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

/// A plot in all but its crop: it takes the icon as a plot does, and notes that it did.
class Patch : public Component {
public:
    explicit Patch(std::vector<std::string>& acted) : acted_(acted) {}

private:
    void TriggerBegin(Collider& other) override {
        ObjFollow* icon = ObjFollow::ActingOn(Owner(), other, ObjectMouseDown::Crops);
        if (!icon) return;
        icon->isTrigger = true;
        acted_.push_back(Owner().name);
    }

    std::vector<std::string>& acted_;
};

/// A world unit is 100 pixels, and the world's origin is in the middle of the screen.
class ObjFollowTest : public EngineTest {
protected:
    ObjFollowTest() {
        Build([](Object& root) { root.Add<Camera>().size = 3.6f; }, "Camera");
        const std::pair<const char*, Vec2> patches[] = {
            {"tapped", {0, 0}}, {"right", {3, 0}}, {"far", {3, 3}}, {"up", {0, 3}}, {"left", {-3, 0}}};
        for (const auto& [name, place] : patches) {
            Object& patch = Build(
                [&](Object& root) {
                    root.SetPosition(place);
                    root.Add<Collider>(Shape::Rectangle({1, 1}), true);
                    root.Add<Patch>(acted);
                },
                name);
            if (place == Vec2{}) Util::objClick = patch;
        }
    }

    static Vec2 Pixel(Vec2 world) { return Vec2{640, 360} + world * 100.f; }

    /// Presses where the icon starts: as the picker leaves it, it has not acted yet.
    void Drag(Vec2 from) {
        Press(Pixel(from));
        ObjFollowTemplate().Create(nullptr, from).Get<ObjFollow>().FillData(nullptr, ObjectMouseDown::Crops, {});
        RunFrames();
    }

    std::vector<std::string> acted;
};

TEST_F(ObjFollowTest, ADraggedIconActsOnEveryPatchThatThePointerPassedInOneFrame) {
    Drag({0, 0});
    // Around two corners in one frame, and around a third in the frame of the release: the straight lines from where
    // the pointer was at the last frame would pass by "right" and "up".
    Input& input = Input::Get();
    input.OnMove(Input::Mouse, Pixel({3, 0}));
    input.OnMove(Input::Mouse, Pixel({3, 3}));
    RunFrames();
    input.OnMove(Input::Mouse, Pixel({0, 3}));
    input.OnUp(Input::Mouse, Pixel({-3, 0}));
    RunFrames();
    EXPECT_THAT(acted, ElementsAre("tapped", "right", "far", "up", "left"));
    EXPECT_THAT(World::FindAll<ObjFollow>(), testing::IsEmpty());
}

// The picker hangs over a neighbour of the tapped plot, which the icon meets first and must take on its way back.
TEST_F(ObjFollowTest, APatchPassedBeforeTheTappedOneIsTakenWhenTheIconComesBackInTheSameFrame) {
    Drag({6, 0});
    Input::Get().OnMove(Input::Mouse, Pixel({0, 0}));
    Input::Get().OnMove(Input::Mouse, Pixel({3, 0}));
    RunFrames();
    EXPECT_THAT(acted, ElementsAre("tapped", "right"));
}

}  // namespace
