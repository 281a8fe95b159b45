#include "engine/render/Camera.h"
#include "farm/world/Tap.h"
#include "support/EngineTest.h"

namespace {

class TapRuleTest : public EngineTest {};

// The reach is 0.2 world units; at the camera's half height of 5 on a 720-pixel screen a unit is 72 pixels.
TEST_F(TapRuleTest, AStillFingerTapsWhileTheCameraGlidesAndAMovedOneDoesNot) {
    struct Case {
        float glide;
        float fingerPixels;
        bool isTap;
    };
    Camera& camera = Build([](Object& root) { root.Add<Camera>(); }).Get<Camera>();
    for (const auto& [glide, fingerPixels, isTap] :
         {Case{0, 0, true}, Case{0.5f, 0, true}, Case{0, 10, true}, Case{0, 20, false}, Case{-0.5f, 20, false}}) {
        TapRule rule;
        camera.Owner().SetPosition({});
        Press({640, 360});
        rule.Press();
        camera.Owner().SetPosition({glide, 0});
        MoveTo({640 + fingerPixels, 360});
        Release();
        EXPECT_EQ(rule.Release(), isTap) << "camera glide " << glide << ", finger " << fingerPixels << " px";
    }
}

}  // namespace
