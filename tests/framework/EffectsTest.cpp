/*
 * Checks visual helpers by running engine time and reading the values that they leave on images,
 * transforms, materials and particles. Many tests alternate between running frames and looking at
 * the result, with the running times picked to fall clear of the moments at which a value changes.
 * Callbacks gather what happened in counters, lists or strings that belong to the test body. The
 * functions for angles, colours and curves need no frames and are compared directly.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/effects/GraphicExtend.h"
#include "framework/effects/ParticleLockAt.h"
#include "framework/effects/TransformTween.h"
#include "framework/extras/ColorExtend.h"
#include "framework/extras/Diagnostics.h"
#include "framework/extras/Motions.h"
#include "framework/extras/Singleton.h"
#include "framework/extras/TouchPanelEventScript.h"
#include "framework/helpers/TransformExtend.h"
#include "framework/pool/AutoRecycle.h"
#include "support/EngineTest.h"

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, AFloatingTextRisesFadesInAndOutAndThenReports) {
    Image& image = Build([](Object& object) { object.Add<Image>(); }).Get<Image>();
    int done = 0;
    // The timeline in seconds: wait to 0.1, fade in to 0.3, hold to 0.8, fade out to 1.0. The
    // checks at 0.7 and 1.1 fall within the hold and after the end; the rise is over at 0.4.
    GraphicExtend::DOFadeInOut(image, 0.2f, 0.5f, 0.2f, 0, 1, 0.1f, true, [&done] { ++done; });
    GraphicExtend::DOOffsetY(image, 40, 0.3f, 0.1f);
    // The start alpha applies at once, before a frame has run, or the image would show during the
    // delay.
    EXPECT_EQ(image.color.a, 0);
    RunSeconds(0.7);
    EXPECT_EQ(image.color.a, 1);
    EXPECT_FLOAT_EQ(image.Rect().AnchoredPosition().y, 40);
    EXPECT_EQ(done, 0);
    RunSeconds(0.4);
    EXPECT_EQ(image.color.a, 0);
    EXPECT_EQ(done, 1);
}

TEST_F(EffectsTest, APunchReplacesTheOneBeforeAndSettles) {
    Object& score = World::ActiveScene().AddChild("Score");
    TransformTween::DoScale(&score, 5, 9, 2);
    // If the first punch ran on beside this one, its 5 and 9 would pull the scale far from 2.
    TransformTween::DoScale(&score, 1, 2, 1);
    RunSeconds(0.35);
    EXPECT_NEAR(score.LocalScale().x, 2, 0.1);
    RunSeconds(2);
    // Compared exactly: the tween must land on its end value, not merely close to it.
    EXPECT_EQ(score.LocalScale(), Vec2(1));
}

TEST_F(EffectsTest, ParticlesReachTheirTargetOrOutliveItAndTheEffectGoesBack) {
    const Template coins{"Coins", [](Object& root) {
                             // With playOnEnable off, the particles come from Emit. The lifetimes
                             // of 1 to 2 s set how long the waits below must be.
                             root.Add<ParticleSystem>(ParticleSettings{.playOnEnable = false, .lifetime = {1, 2}});
                             root.Add<ParticleLockAt>();
                             root.Add<ParticleSystemAutoRecycle>();
                         }};
    ObjectPool::CreatePool(coins);
    Object& wallet = World::ActiveScene().AddChild("Wallet", {20, 10});
    ParticleLockAt& effect = ObjectPool::Spawn<ParticleLockAt>(coins);
    std::vector<float> misses;
    // Takes the first particle's distance from the wallet at the moment of the report; at() throws
    // if no particle is left by then.
    effect.OnEmitDone.Connect(&effect, [&](int) {
        misses.push_back(Distance(effect.particle->Particles().at(0).position, {20, 10}));
    });
    effect.Emit(4, nullptr, &wallet);
    RunSeconds(3.2);
    ASSERT_GE(misses.size(), 3u);
    EXPECT_LT(std::ranges::max(misses), 0.05f);
    EXPECT_EQ(ObjectPool::CountPooled(coins), 1);

    misses.clear();
    // The pool holds one instance, so this spawn hands back the object that effect already refers
    // to, and the next line relies on that.
    ObjectPool::Spawn<ParticleLockAt>(coins).Emit(4);
    EXPECT_EQ(effect.NumParticlesAlive, 4);
    wallet.Destroy();
    RunSeconds(2.5);
    // The wait of 2.5 s is past the longest lifetime of 2 s, so particles still present show that
    // they don't age out once the wallet is gone.
    EXPECT_FALSE(effect.particle->Particles().empty());
    EXPECT_TRUE(misses.empty());
}

TEST_F(EffectsTest, AnglesFoldAndAHalfTurnMirrors) {
    Object& object = World::ActiveScene().AddChild("Turned");
    object.SetLocalScale(2);
    // The half turn about y is kept as a negative x scale, so setting the same rotation again must
    // leave -2 and not flip it back to 2. The 270 degrees read back as -90.
    for (int repeat = 0; repeat < 2; ++repeat) TransformExtend::SetLocalRotation(object, 0, 180, 270);
    EXPECT_EQ(object.LocalScale(), Vec2(-2, 2));
    EXPECT_EQ(TransformExtend::GetLocalRotation(object), Vec3(0, 180, -90));
}

TEST_F(EffectsTest, ColoursAndCurves) {
    EXPECT_EQ(ColorExtend::SetAlpha(Color::Clear(), -1).a, 1);
    // Alpha 128 is 80 in hex. The text tag comes out opaque, although the colour given is clear.
    EXPECT_EQ(ColorExtend::ConverterColor(Color::Hex(0x5a3418), 128), "5A341880");
    EXPECT_EQ(ColorExtend::ConvertStringColor("Hi", Color::Clear()), "<color=#000000FF>Hi</color>");
    // A default gradient runs from black to white, and a position beyond 1 takes the end colour.
    EXPECT_EQ(Gradient{}.Evaluate(0.25f), (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(Gradient{}.Evaluate(7), Color::White());
    EXPECT_FLOAT_EQ(JumpDataExtend::GetPositionAtTime(MovementExtend::GetJumpData(3, 0.5f), 0.5f), 3);
    // At 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8, so x is 1.5 + 0.5 = 2 and y is 1.5 + 1.5
    // = 3.
    EXPECT_TRUE(Near(MovementExtend::Bezier({{0, 0}, {0, 4}, {4, 4}, {4, 0}}, 0.5f), {2, 3}));
}

TEST_F(EffectsTest, AShakeEndsWhereItBeganAndTheCounterSeesASlowFrame) {
    Object& camera = World::ActiveScene().AddChild("Camera", {3, 4});
    camera.Add<CameraShaker>().Shake(0.5f, 1);
    FPSCounter& counter = camera.Add<FPSCounter>();
    // Frames of 0.25 s and 0.5 s are rates of 4 and 2, and a range of 2 holds both: lowest 2,
    // average 3, highest 4.
    counter.frameRange = 2;
    engine->RunFrame(0.25);
    EXPECT_NE(camera.LocalPosition(), Vec2(3, 4));
    // The two frames add up to 0.75 s and overshoot the 0.5 s shake, so the camera must be back at
    // its exact start.
    engine->RunFrame(0.5);
    EXPECT_EQ(camera.LocalPosition(), Vec2(3, 4));
    EXPECT_EQ((std::array{counter.LowestFPS, counter.AverageFPS, counter.HighestFPS, counter.CurentFPS}),
              (std::array{2, 3, 4, 4}));
}

TEST_F(EffectsTest, ComponentsThatRunByThemselves) {
    Object& object = World::ActiveScene().AddChild("Jar");
    SpriteRenderer& renderer = object.Add<SpriteRenderer>();
    renderer.textureOffset = {0.5f, 0.5f};
    BackgroundLoop& loop = object.Add<BackgroundLoop>();
    AutoRound& round = object.Add<AutoRound>();
    round.isRound = true;
    round.speed = 30;
    RunSeconds(2);
    EXPECT_NEAR(renderer.textureOffset.y, 0.2, 0.01);
    EXPECT_NEAR(TransformExtend::GetLocalRotation(object).z, -60, 1);
    // Disabling puts back the offset from before the loop ran, so a shared look isn't left
    // shifted.
    loop.SetEnabled(false);
    EXPECT_EQ(renderer.textureOffset, Vec2(0.5f));

    round.isRound = false;
    const Wobble& wobble = object.Add<Wobble>();
    // The tilt can swing through zero, so a single reading could miss it; the largest size over
    // several frames doesn't.
    const auto largestTilt = [&](int frames) {
        float largest = 0;
        for (; frames > 0; --frames) {
            RunFrames();
            largest = std::max(largest, std::abs(renderer.material.GetFloat("_WobbleX")));
        }
        return largest;
    };
    EXPECT_EQ(largestTilt(5), 0);
    // A jump of 50 units at once is an extreme speed, yet the tilt must stay within MaxWobble and
    // then die down to under a hundredth of it.
    object.SetPosition({50, 0});
    EXPECT_THAT(largestTilt(60), testing::AllOf(testing::Gt(wobble.MaxWobble / 2), testing::Le(wobble.MaxWobble)));
    RunSeconds(5);
    EXPECT_LT(largestTilt(60), wobble.MaxWobble / 100);
}

TEST_F(EffectsTest, AGradientBlendsAlongItsAxisWhileEnabled) {
    using enum UIGradient::Blend;
    Image& image = Build([](Object& object) { object.Add<Image>(); }).Get<Image>();
    UIGradient& gradient = image.Owner().Add<UIGradient>();
    gradient.gradientType = UIGradient::Type::Vertical;
    gradient.offset = 0.25f;
    // The gradient gives red 0.25 at this point and the image brings 0.5: Override keeps 0.25, Add
    // makes 0.75 and Multiply 0.125.
    for (const auto& [blend, red] : {std::pair{Override, 0.25f}, {Add, 0.75f}, {Multiply, 0.125f}}) {
        gradient.blendMode = blend;
        EXPECT_FLOAT_EQ(image.shade({1, 0.5f}, {0.5f, 0, 0, 1}).r, red);
    }
    gradient.SetEnabled(false);
    EXPECT_FALSE(image.shade);
}

TEST_F(EffectsTest, ATouchPanelPassesOnATapAndADrag) {
    Build([](Object& root) {
        root.Add<Canvas>();
        Object& area = root.AddChild("Area");
        // Larger than the screen, so that the presses below land on it.
        area.Add<Image>().Rect().SetSize({4000, 4000});
        area.Add<TouchPanelEventScript>();
    });
    RunFrames();
    TouchPanelEventScript& panel = *World::Find<TouchPanelEventScript>();
    std::string heard;
    TouchPanelEventScript::OnDragBeginHandle.Connect(&panel, [&](Vec2 at) { heard += fmt::format("begin {} ", at.x); });
    TouchPanelEventScript::OnDragEndHandle.Connect(&panel, [&](Vec2 at) { heard += fmt::format("end {} ", at.x); });
    panel.triggers.endDrag.Connect(&panel, [&] { heard += "dragged "; });
    Press({100, 100});
    MoveTo({300, 100});
    Release();
    Tap({50, 50});
    // A tap also sends begin and end, both at the same place, but it doesn't fire the endDrag
    // trigger as the drag did.
    EXPECT_EQ(heard, "begin 100 end 300 dragged begin 50 end 50 ");
}

struct Pickable : Core::Model::Singleton<Pickable> {};

TEST_F(EffectsTest, ASingletonAdoptsTheOneInTheSceneBeforeItMakesOne) {
    Object& placed = Build([](Object& object) { object.Add<Pickable>(); });
    EXPECT_EQ(&Pickable::Instance().Owner(), &placed);
    placed.Destroy();
    // A frame passes after Destroy, so the next Instance call no longer finds the placed one and
    // has to make its own.
    RunFrames();
    EXPECT_TRUE(Pickable::Instance().Owner().name.starts_with("(singleton) "));
}

}  // namespace
