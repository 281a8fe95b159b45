/*
 * Drives one source through simulated frames and checks its play time, its end and what it reports
 * as played. Every test starts from a fresh source that already holds the clip.
 */
#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>

#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioClip& clip = Audio::LoadClip("Sounds/SingleWaveLoop");
    AudioSource& source = Build([this](Object& object) { object.Add<AudioSource>().clip = clip; }).Get<AudioSource>();
};

TEST_F(AudioSourceTest, FollowsRealTimeAtItsPitchAndHoldsWhilePaused) {
    // With game time stopped, any progress must come from real time: 30 frames are half a second,
    // so 0.5 + 0.5 * 2 = 1.5.
    Time::SetScale(0);
    source.SetPlayTime(0.5f);
    source.SetPitch(2);
    source.Play();
    RunFrames(30);
    EXPECT_NEAR(source.PlayTime(), 1.5, 1e-3);

    source.Pause();
    RunFrames(30);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    // A paused engine holds the play time too, but the source counts as playing again afterwards.
    engine->SetPaused(true);
    RunFrames(30);
    engine->SetPaused(false);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlayTime(), 1.5, 1e-3);

    source.Play();
    EXPECT_EQ(source.PlayTime(), 0);
}

TEST_F(AudioSourceTest, EndsWithItsClipUnlessItLoopsAndOneShotsNeverLoop) {
    source.SetLooping(true);
    source.PlayOneShot(clip);
    RunSeconds(clip.Length() + 0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    RunSeconds(clip.Length() + 0.5);
    EXPECT_NEAR(source.PlayTime(), 0.5, 0.02);
    source.SetLooping(false);
    RunSeconds(clip.Length());
    // UnPause resumes only what was paused; a source whose clip has ended stays ended.
    source.UnPause();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SoundsOnlyWhileLive) {
    std::vector<std::string> heard;
    Audio::Get().played.Connect(&source, [&](const std::string& name) { heard.push_back(name); });
    source.playOnEnable = true;
    // Heard once here and once when the object is switched on again; the one-shot in between, on
    // an inactive object, is not reported.
    source.Play();
    source.Owner().SetActive(false);
    source.PlayOneShot(clip);
    EXPECT_FALSE(source.IsPlaying());
    source.Owner().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(heard, testing::ElementsAre("SingleWaveLoop", "SingleWaveLoop"));
}

TEST_F(AudioSourceTest, AMissingClipIsNamedInTheError) {
    EXPECT_EQ(Audio::FindClip("Sounds/yodel"), nullptr);
    EXPECT_THAT([] { Audio::LoadClip("Sounds/yodel"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Sounds/yodel")));
}

}  // namespace
