#include "engine/ui/Image.h"
#include "framework/effects/GraphicExtend.h"
#include "framework/effects/ParticleLockAt.h"
#include "framework/effects/TransformTween.h"
#include "framework/extras/ColorExtend.h"
#include "framework/extras/Diagnostics.h"
#include "framework/extras/Motions.h"
#include "framework/helpers/TransformExtend.h"
#include "framework/pool/AutoRecycle.h"
#include "support/EngineTest.h"

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, AFloatingTextRisesFadesInAndOutAndThenReports) {
    Image& image = Build([](Object& object) { object.Add<Image>(); }).Get<Image>();
    int done = 0;
    GraphicExtend::DOFadeInOut(image, 0.2f, 0.5f, 0.2f, 0, 1, 0.1f, true, [&done] { ++done; });
    GraphicExtend::DOOffsetY(image, 40, 0.3f, 0.1f);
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
    TransformTween::DoScale(&score, 1, 2, 1);
    RunSeconds(0.35);
    EXPECT_NEAR(score.LocalScale().x, 2, 0.1);
    RunSeconds(2);
    EXPECT_EQ(score.LocalScale(), Vec2(1));
}

TEST_F(EffectsTest, ParticlesReachTheirTargetOrOutliveItAndTheEffectGoesBack) {
    const Template coins{"Coins", [](Object& root) {
                             root.Add<ParticleSystem>(ParticleSettings{.playOnEnable = false, .lifetime = {1, 2}});
                             root.Add<ParticleLockAt>();
                             root.Add<ParticleSystemAutoRecycle>();
                         }};
    ObjectPool::CreatePool(coins);
    Object& wallet = World::ActiveScene().AddChild("Wallet", {20, 10});
    ParticleLockAt& effect = ObjectPool::Spawn<ParticleLockAt>(coins);
    std::vector<float> misses;
    effect.OnEmitDone.Connect(&effect, [&](int) {
        misses.push_back(Distance(effect.particle->Particles().at(0).position, {20, 10}));
    });
    effect.Emit(4, nullptr, &wallet);
    RunSeconds(3.2);
    ASSERT_GE(misses.size(), 3u);
    EXPECT_LT(std::ranges::max(misses), 0.05f);
    EXPECT_EQ(ObjectPool::CountPooled(coins), 1);

    misses.clear();
    ObjectPool::Spawn<ParticleLockAt>(coins).Emit(4);
    EXPECT_EQ(effect.NumParticlesAlive, 4);
    wallet.Destroy();
    RunSeconds(2.5);
    EXPECT_FALSE(effect.particle->Particles().empty());
    EXPECT_TRUE(misses.empty());
}

TEST_F(EffectsTest, AnglesFoldAndAHalfTurnMirrors) {
    Object& object = World::ActiveScene().AddChild("Turned");
    object.SetLocalScale(2);
    for (int repeat = 0; repeat < 2; ++repeat) TransformExtend::SetLocalRotation(object, 0, 180, 270);
    EXPECT_EQ(object.LocalScale(), Vec2(-2, 2));
    EXPECT_EQ(TransformExtend::GetLocalRotation(object), Vec3(0, 180, -90));
}

TEST_F(EffectsTest, ColoursAndCurves) {
    EXPECT_EQ(ColorExtend::SetAlpha(Color::Clear(), -1).a, 1);
    EXPECT_EQ(ColorExtend::ConverterColor(Color::Hex(0x5a3418), 128), "5A341880");
    EXPECT_EQ(ColorExtend::ConvertStringColor("Hi", Color::Clear()), "<color=#000000FF>Hi</color>");
    EXPECT_EQ(Gradient{}.Evaluate(0.25f), (Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(Gradient{}.Evaluate(7), Color::White());
    EXPECT_FLOAT_EQ(JumpDataExtend::GetPositionAtTime(MovementExtend::GetJumpData(3, 0.5f), 0.5f), 3);
    EXPECT_TRUE(Near(MovementExtend::Bezier({{0, 0}, {0, 4}, {4, 4}, {4, 0}}, 0.5f), {2, 3}));
}

TEST_F(EffectsTest, AShakeEndsWhereItBeganAndTheCounterSeesASlowFrame) {
    Object& camera = World::ActiveScene().AddChild("Camera", {3, 4});
    camera.Add<CameraShaker>().Shake(0.5f, 1);
    FPSCounter& counter = camera.Add<FPSCounter>();
    counter.frameRange = 2;
    engine->RunFrame(0.25);
    EXPECT_NE(camera.LocalPosition(), Vec2(3, 4));
    engine->RunFrame(0.5);
    EXPECT_EQ(camera.LocalPosition(), Vec2(3, 4));
    EXPECT_EQ((std::array{counter.LowestFPS, counter.AverageFPS, counter.HighestFPS, counter.CurentFPS}),
              (std::array{2, 3, 4, 4}));
}

}  // namespace
