/*
 * Exercises the music and effects managers through the clip names that the audio engine reports as
 * played, and through the volume, pitch and play time of the music source. Start builds both
 * managers with their switches, and before it the static calls find no manager. Fades and
 * confirmations take simulated time, so several tests look just before and just after the moment a
 * change is due.
 */
#include <gmock/gmock.h>

#include "engine/ui/Controls.h"
#include "services/audio/MusicManager.h"
#include "services/audio/SoundManager.h"
#include "services/audio/ToolsSound.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagersTest : public EngineTest {
protected:
    AudioManagersTest() {
        Audio::Get().played.Connect(nullptr, [this](const std::string& name) { heard_.push_back(name); });
    }

    // With music on this already plays the intro, so a test that wants only later sounds has to
    // empty the list first.
    void Start(bool isMusicOn = true) {
        Build([&](Object& object) {
            source = object.Add<AudioSource>();
            source->clip = Audio::LoadClip(Tracks::Farm);
            object.Add<MusicManager>().musicToggle = object.AddChild("Music").Add<Toggle>(isMusicOn);
            // The effects manager sits on a child of its own, so that the children counted there
            // are only its sound sources.
            object.AddChild("Effects").Add<SoundManager>().soundToggle = soundSwitch =
                object.AddChild("Sound").Add<Toggle>(true);
        });
        RunFrames();
    }

    void StartWithMusicUp() {
        Start();
        MusicManager::Play();
        RunSeconds(1);
        // Called only to throw away what has been heard so far.
        Heard();
    }

    // Hands over the names and empties the list, so each call covers only the sounds since the one
    // before.
    std::vector<std::string> Heard() { return std::exchange(heard_, {}); }
    MusicManager::Confirmation Record() {
        return [this](bool isConfirmed) { confirmations.push_back(isConfirmed); };
    }

    Handle<AudioSource> source;
    Handle<Toggle> soundSwitch;
    std::vector<bool> confirmations;

private:
    std::vector<std::string> heard_;
};

TEST_F(AudioManagersTest, EffectsNeedAManagerAClipAndTheSwitch) {
    // Neither manager exists yet, so both calls must pass without a sound or a crash.
    SoundManager::Play(Sounds::Tap);
    MusicManager::Pause();
    Start();
    SoundManager::Play("");
    SoundManager::Play("yodel");
    soundSwitch->SetOn(false);
    SoundManager::Play(Sounds::Tap);
    soundSwitch->SetOn(true);
    SoundManager::PlayFade(Sounds::Wave);
    EXPECT_THAT(Heard(), ElementsAre(Sounds::Intro, Sounds::Click, Sounds::Wave));
}

TEST_F(AudioManagersTest, TemporarySourcesGoWithTheirClipAndPooledOnesAreUsedFirst) {
    Start(false);
    const Object& effects = SoundManager::instance->Owner();
    // The pool's size has to be set before the call that fills it. The cow then takes the one
    // pooled source, and the pig, finding it busy, gets a temporary one as the second child.
    SoundManager::instance->soundObjTempList = 1;
    SoundManager::instance->InitSoundObjTempList();
    SoundManager::Play(Sounds::Cow);
    SoundManager::PlayFade(Sounds::Pig);
    ASSERT_EQ(effects.ChildCount(), 2);
    EXPECT_EQ(effects.Child(1).name, "TempAudio - pig");
    EXPECT_FLOAT_EQ(effects.Child(1).Get<AudioSource>().Volume(), 0.65f);
    RunSeconds(Audio::LoadClip("Sounds/pig").Length() + 0.05);
    EXPECT_EQ(effects.ChildCount(), 1);
}

TEST_F(AudioManagersTest, AToolSoundsLikeItsName) {
    Start(false);
    // "SawShovel" contains both words and sounds like a shovel, so Shovel takes precedence over
    // Saw. A name with neither, such as "ToolAxe", gets the hammer.
    for (const char* name : {"ToolAxe", "ToolSaw", "SawShovel"}) {
        const auto build = [](Object& object) {
            auto& sound = object.Add<ToolsSound>();
            sound.name_sound_hammer = Sounds::Hammer;
            sound.name_sound_Saw = Sounds::Saw;
            sound.name_sound_Shovel = Sounds::Shovel;
        };
        Build(build, name).Send("EventSound");
    }
    EXPECT_THAT(Heard(), ElementsAre(Sounds::Hammer, Sounds::Saw, Sounds::Shovel));
}

TEST_F(AudioManagersTest, WithMusicOffNeitherTheIntroNorTheTrackStarts) {
    Start(false);
    MusicManager::Play(Record());
    // Six seconds is longer than the five after which a failed start is reported, so a play
    // refused by the switch is not even answered with false.
    RunSeconds(6);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(confirmations, IsEmpty());
}

TEST_F(AudioManagersTest, OnlyTheLastPlayIsConfirmedAndFadedUp) {
    Start();
    MusicManager::Play(Record());
    MusicManager::Play(Record(), 0, true, 0.5f, 0.3f);
    // All three plays come before time moves on, and each replaces the one before. This one starts
    // 10 s into the track, so a second later the play time is 11.
    MusicManager::Play(Record(), 10);
    EXPECT_EQ(source->Volume(), 0);
    RunSeconds(1);
    EXPECT_THAT(confirmations, ElementsAre(true));
    EXPECT_NEAR(source->PlayTime(), 11, 0.02);
    EXPECT_EQ(source->Volume(), 0.75f);
}

TEST_F(AudioManagersTest, AStartThatNeverRunsIsReportedAfterFiveSeconds) {
    Start();
    // Without a clip the source can never begin to play, which forces the failure.
    source->clip = nullptr;
    MusicManager::Play(Record());
    RunSeconds(4.9);
    EXPECT_THAT(confirmations, IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(confirmations, ElementsAre(false));
}

TEST_F(AudioManagersTest, StopSlowsTheTrackAsItFadesAndThenRestoresTheSource) {
    StartWithMusicUp();
    int stops = 0;
    MusicManager::Stop([&] { ++stops; }, true, 1.5f);
    RunSeconds(0.75);
    EXPECT_EQ(stops, 0);
    EXPECT_LT(source->Volume(), 0.5f);
    // During the fade the pitch is given the same value as the volume. Both have to be put back
    // once it ends, or the next track would start slow and quiet.
    EXPECT_EQ(source->Pitch(), source->Volume());
    RunSeconds(0.8);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(MusicManager::IsPlaying());
    EXPECT_EQ(source->Pitch(), 1);
    EXPECT_EQ(source->Volume(), 0.75f);
}

TEST_F(AudioManagersTest, AnotherTrackStartsOnceTheOldOneHasFaded) {
    Start();
    MusicManager::Init({}, Audio::LoadClip(Tracks::Farm), true);
    RunSeconds(1);
    Heard();
    // DoPlay is a routine and needs the manager to run it. The old track fades first: nothing new
    // is heard at 0.2 s, and the tower track has begun by 0.5 s.
    MusicManager::instance->StartRoutine(MusicManager::DoPlay(Tracks::Tower, true, Record()));
    RunSeconds(0.2);
    EXPECT_THAT(Heard(), IsEmpty());
    RunSeconds(0.3);
    EXPECT_THAT(Heard(), ElementsAre("tower"));
    EXPECT_THAT(confirmations, ElementsAre(true));
}

}  // namespace
