/// Owns the one music source: starts its track, fades it, and obeys the music switch. `Stop`, `Pause` and `UnPause` do
/// nothing without a manager; the other commands need one. Every callback may be empty.
#pragma once

#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "framework/Enums.h"

class Toggle;
class Tween;

class MusicManager : public Component {
public:
    /// Tells whether the track really started, or is ready to.
    using Confirmation = std::function<void(bool)>;
    /// With the new clip's name.
    using ClipChangedDelegate = Signal<const std::string&>;
    using Loaded = std::function<void(::AudioClip*, FileStatus)>;

    static constexpr float StartFadeSeconds = 0.5f;

    static inline Handle<MusicManager> instance;
    /// Seconds that a track must have run before its start counts as confirmed.
    static inline float latency = 0;
    static inline ClipChangedDelegate OnClipChanged;

    /// When empty, the source on the manager's own object.
    Handle<AudioSource> audioSourceReal;
    Handle<::AudioClip> defaultClip;
    /// Optional: the music switch. It fades the running track in and out, and starts one that has not begun.
    Handle<Toggle> musicToggle;
    /// Optional: a switch that starts the track afresh when it turns on.
    Handle<Toggle> music_Toggle;
    float maxVolume = 0.75f;

    static AudioSource* AudioSourceReal() { return instance ? instance->audioSourceReal.Get() : nullptr; }
    static float MaxVolume() { return instance ? instance->maxVolume : 1; }
    static bool IsOn();
    static bool IsPlaying() { return Source().IsPlaying(); }
    /// The clip that `Init` last made current.
    static ::AudioClip* AudioClip() { return instance ? instance->audioClip_.Get() : nullptr; }

    /// Starts the track at `time`, after `audioSourceRealDelay` seconds of real time, and fades it up once it is seen
    /// to run.
    static void Play(const Confirmation& actionOnDone = {}, float time = 0, bool loop = true,
                     float fadeTime = StartFadeSeconds, float audioSourceRealDelay = 0);
    /// With `pitch` the track slows down as it fades.
    static void Stop(Action actionOnDone, bool pitch, float fadeTime);
    static void Pause();
    static void UnPause(float fadeTime);
    static void FadeIn(Action actionOnDone, float volume, float fadeTime);
    /// The track plays on, silent.
    static void FadeOut(Action actionOnDone, float fadeTime);
    /// `onUpdate` gets the volume at each step of the slide.
    static void SetPitch(float pitch, float timeAnim, Action actionOnDone = {},
                         std::function<void(float)> onUpdate = {});
    static void WaitAudioPlay(Confirmation actionOnDone, float time, float fadeTime);
    static void ToggleMusic(bool isOn);

    /// Makes `clip` the track, fading out another one first. The fades have fixed lengths, whatever `fadeTime` is.
    static void Init(const Confirmation& actionOnDone, ::AudioClip& clip, bool autoPlay, float fadeTime = 0);
    /// Loads the resource `fileName` and makes it the track.
    static Routine DoPlay(std::string fileName, bool autoPlay, Confirmation onDone);
    /// Loads a track by its id; the empty id plays `defaultClip`. Every track ships with the game, so nothing is
    /// downloaded from `fileUrl`.
    static Routine Load(Loaded actionOnDone, std::string fileId, std::string fileUrl, bool autoPlay,
                        bool downloadToPlay = false);

private:
    void Created() override;
    void FirstFrame() override;

    static AudioSource& Source() { return *instance->audioSourceReal; }
    /// Every tween here has the source as its target and the manager as its id.
    static Tween& FadeTo(float volume, float fadeTime, bool withPitch = false);
    /// Fades the running track in or out; never restarts it.
    static void OnMusicSwitched(bool isOn);
    static Routine ConfirmStart(Confirmation actionOnDone, float time, float fadeTime);
    static void SetAudioClip(::AudioClip& clip);

    Handle<::AudioClip> audioClip_;
    Handle<Task> confirmation_;
};
