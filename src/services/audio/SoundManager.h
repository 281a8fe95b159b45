/// Plays sound effects by name (see `Sounds`) for the whole game. Without a manager nothing is heard.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Math.h"
#include "framework/PerRun.h"
#include "services/audio/Sounds.h"

class Toggle;

class SoundManager : public Component {
public:
    static inline Handle<SoundManager> instance;

    bool loadAllSoundsAtStart = true;
    std::string soundPath = "Sounds";
    std::string soundIntro = Sounds::Intro;
    float soundVolume = 0.65f;
    /// Optional: without it every effect is heard.
    Handle<Toggle> soundToggle;
    /// How many sources `InitSoundObjTempList` pools.
    int soundObjTempList = 10;

    static void Play(const std::string& fileName);
    /// Fades in on a pooled source; with none idle it is `Play`.
    static void PlayFade(const std::string& fileName);
    /// An empty path stands for `soundPath`.
    static void LoadAllSounds(const std::string& path = {});
    static bool isOn();
    static std::string TAG() { return instance ? "[SoundManager] " : ""; }

    void UIPlay(const std::string& fileName) { Play(fileName); }
    void ToggleSound(bool isSwitchedOn);
    void InitSoundObjTempList();
    void TestComboSound();

private:
    /// A scene object that only holds a source.
    struct SoundObj {
        SoundObj(std::string name, Object& parent);

        Handle<AudioSource> source;
    };
    using Place = std::optional<Vec2>;

    void Created() override;
    void FirstFrame() override;

    /// None when nothing is to be heard.
    static AudioClip* ClipToPlay(const std::string& fileName);
    AudioSource* IdleSource(const AudioClip& clip) const;
    void PlayTemp(AudioClip& clip, Place place = {});
    void PlayTempFade(AudioClip& clip, float fadeTime, Place place = {});
    void PlayClipAt(AudioClip& clip, Place place);
    void PlayOn(AudioSource& source, AudioClip& clip, Place place) const;

    Handle<Object> parrentTransform_;
    static inline PerRun<std::map<std::string, Handle<AudioClip>>> allSounds_;
    std::vector<SoundObj> soundObjList_;
};
