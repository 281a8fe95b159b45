/*
 * Runs the game's music through a single AudioSource, one track at a time. Load and DoPlay fetch a
 * clip, Init swaps it in after fading out the old one, and Play starts it silent. A routine then
 * watches the play position and raises the volume once the track is really moving. The static
 * functions share the instance, its source and its current clip, so Created has to run first;
 * musicToggle decides whether anything may be heard.
 */
#include "services/audio/MusicManager.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "framework/loading/FileExtend.h"
#include "framework/states/GameStateManager.h"

namespace {

constexpr float SwitchOnSeconds = 0.125f;
constexpr float SwitchOffSeconds = 0.5f;
constexpr float TrackChangeSeconds = 0.25f;
constexpr double ConfirmationTimeoutSeconds = 5;

// Lets callers leave a callback empty, since calling an empty std::function throws.
template <class Callback, class... Args>
void Tell(const Callback& callback, Args... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

void MusicManager::Created() {
    instance = this;
    if (!audioSourceReal) audioSourceReal = Owner().Get<AudioSource>();
}

void MusicManager::FirstFrame() {
    if (musicToggle) musicToggle->changed.Connect(this, OnMusicSwitched);
    if (music_Toggle) music_Toggle->changed.Connect(this, ToggleMusic);
}

void MusicManager::OnMusicSwitched(bool isOn) {
    // The fade only lowers the volume and does not stop the source, so switching on again can
    // simply raise it.
    if (!isOn) return FadeOut({}, SwitchOffSeconds);
    // A farm entered with the switch off never started its track; a mini-game's pause leaves it to the way back.
    if (!IsPlaying() && GameStateManager::CurrentState() == GameState::Play) return Play();
    FadeIn({}, MaxVolume(), SwitchOnSeconds);
}

// A missing manager or a missing switch counts as on.
bool MusicManager::IsOn() { return !instance || !instance->musicToggle || instance->musicToggle->IsOn(); }

void MusicManager::ToggleMusic(bool isOn) { isOn ? Play() : FadeOut({}, SwitchOffSeconds); }

void MusicManager::Play(const Confirmation& actionOnDone, float time, bool loop, float fadeTime,
                        float audioSourceRealDelay) {
    // With the switch off nothing starts and actionOnDone is not called.
    if (!IsOn()) return;
    // Clears a delayed start or a fade still under way, which would otherwise act on the new
    // playback.
    Tweens::Kill(*instance);
    // Captures by value because a delayed start runs after this call has returned and its
    // arguments are gone.
    const auto start = [=] {
        AudioSource& source = Source();
        source.SetPlayTime(time);
        source.SetLooping(loop);
        // Stays silent until ConfirmStart sees the track advance and fades it up.
        source.SetVolume(0);
        source.SetPitch(1);
        source.Play();
        WaitAudioPlay(actionOnDone, time, fadeTime);
    };
    if (audioSourceRealDelay <= 0) return start();
    Tweens::Delay(*instance, audioSourceRealDelay, start).SetUnscaled();
}

void MusicManager::WaitAudioPlay(Confirmation actionOnDone, float time, float fadeTime) {
    // Only the latest start is watched; the routine of an earlier one ends here without answering
    // its callback.
    StopTask(instance->confirmation_);
    instance->confirmation_ = instance->StartRoutine(ConfirmStart(std::move(actionOnDone), time, fadeTime));
}

// Waits in two stages, first for the source to play and then for its position to pass the start
// time plus latency. From second 10 with a latency of 0.2, it must get beyond 10.2. Each stage has
// its own 5 seconds, so a failure can take about 10 to be reported.
Routine MusicManager::ConfirmStart(Confirmation actionOnDone, float time, float fadeTime) {
    double since = Time::Now();
    while (!IsPlaying()) {
        if (Time::Now() - since > ConfirmationTimeoutSeconds) {
            Log::Warning("Play Music failed!");
            co_return Tell(actionOnDone, false);
        }
        co_await NextFrame();
    }
    since = Time::Now();
    while (Source().PlayTime() <= time + latency) {
        if (Time::Now() - since > ConfirmationTimeoutSeconds) {
            Log::Warning("Play Music -> wait latency failed!");
            co_return Tell(actionOnDone, false);
        }
        co_await NextFrame();
    }
    Tell(actionOnDone, true);
    // The switch may have gone off during the wait; the track then runs on at volume 0.
    if (IsOn()) FadeTo(MaxVolume(), fadeTime);
}

void MusicManager::Stop(Action actionOnDone, bool pitch, float fadeTime) {
    if (!instance) return;
    // With no fade wanted, or nothing audible to fade, the source stops here and the next line
    // answers at once.
    if (fadeTime == 0 || Source().Volume() == 0) Source().Stop();
    if (!IsPlaying()) return Tell(actionOnDone);

    // The fade leaves the volume at 0, and the pitch too when asked, so both are restored for the
    // next use of the source. The callback comes after the stop, which lets Init change the clip
    // there.
    FadeTo(0, fadeTime, pitch).OnComplete([actionOnDone] {
        Source().SetPitch(1);
        Source().SetVolume(MaxVolume());
        Source().Stop();
        Tell(actionOnDone);
    });
}

void MusicManager::Pause() {
    if (instance) Source().Pause();
}

void MusicManager::UnPause(float fadeTime) {
    if (!instance) return;
    if (fadeTime > 0) Source().SetVolume(0);
    // With the switch off the track still resumes, but it heads for volume 0.
    FadeTo(IsOn() ? MaxVolume() : 0, fadeTime);
    Source().UnPause();
}

void MusicManager::FadeIn(Action actionOnDone, float volume, float fadeTime) {
    // The running fade ends even when the switch is off, but then no new one begins and
    // actionOnDone is not called.
    Tweens::Kill(Source());
    if (IsOn()) FadeTo(volume, fadeTime).OnComplete(std::move(actionOnDone));
}

void MusicManager::FadeOut(Action actionOnDone, float fadeTime) {
    Tweens::Kill(Source());
    FadeTo(0, fadeTime).OnComplete(std::move(actionOnDone));
}

// With withPitch one value drives both, so at 0.5 the track plays at half volume and half pitch.
// The tween is returned so that the caller can attach its completion.
Tween& MusicManager::FadeTo(float volume, float fadeTime, bool withPitch) {
    const auto current = [] { return Source().Volume(); };
    const auto set = [withPitch](float value) {
        Source().SetVolume(value);
        if (withPitch) Source().SetPitch(value);
    };
    return Tweens::To(Source(), current, set, volume, fadeTime).SetId(*instance);
}

void MusicManager::SetPitch(float pitch, float timeAnim, Action actionOnDone, std::function<void(float)> onUpdate) {
    // The immediate change calls neither callback.
    if (timeAnim <= 0) return Source().SetPitch(pitch);
    Tweens::Kill(Source());
    const auto set = [onUpdate = std::move(onUpdate)](float value) {
        Source().SetPitch(value);
        if (IsOn()) Tell(onUpdate, Source().Volume());
    };
    Tweens::Value(Source(), Source().Pitch(), pitch, timeAnim, set)
        .SetId(*instance)
        .SetUnscaled()
        .OnComplete(std::move(actionOnDone));
}

void MusicManager::SetAudioClip(::AudioClip& clip) {
    // Clips are compared by name, so a different clip with the same name is taken for the current
    // one.
    if (AudioClip() && AudioClip()->Name() == clip.Name()) return;
    instance->audioClip_ = clip;
    OnClipChanged(clip.Name());
}

void MusicManager::Init(const Confirmation& actionOnDone, ::AudioClip& clip, bool autoPlay, float /*fadeTime*/) {
    if (AudioClip() && AudioClip()->Name() == clip.Name()) {
        return autoPlay && !IsPlaying() ? Play(actionOnDone) : Tell(actionOnDone, true);
    }
    // Runs after the old track has faded and stopped, so its data is not released while it is
    // still being played. The new clip is held by reference and must outlive that fade.
    const auto change = [actionOnDone, &clip, autoPlay] {
        if (AudioClip()) AudioClip()->ReleaseData();
        SetAudioClip(clip);
        Source().clip = clip;
        autoPlay ? Play(actionOnDone) : Tell(actionOnDone, true);
    };
    AudioClip() ? Stop(change, false, TrackChangeSeconds) : change();
}

Routine MusicManager::DoPlay(std::string fileName, bool autoPlay, Confirmation onDone) {
    // The callback refers to this routine's own parameters; awaiting the load keeps them alive
    // until it has run.
    Routine load = FileExtend::DOLoadRes<::AudioClip>(
        [&](::AudioClip* clip, FileStatus) {
            if (clip) Init(onDone, *clip, autoPlay);
        },
        fileName);
    co_await load;
}

Routine MusicManager::Load(Loaded actionOnDone, std::string fileId, std::string /*fileUrl*/, bool autoPlay,
                           bool /*downloadToPlay*/) {
    // An empty id means the default track, which starts whatever autoPlay says.
    if (fileId.empty()) co_return Init({}, *instance->defaultClip, true);
    if (AudioClip() && AudioClip()->Name() == fileId) {
        if (autoPlay) Play();
        co_return Tell(actionOnDone, AudioClip(), FileStatus::Success);
    }
    const auto adopt = [&](::AudioClip* clip, FileStatus status) {
        if (!clip || status != FileStatus::Success) return Tell(actionOnDone, nullptr, status);
        const auto report = [=](bool isReady) { Tell(actionOnDone, isReady ? clip : nullptr, status); };
        // The state is read when the load finishes, not when it was asked for. If the game has
        // left Idle by then, the clip is put in place and reported as ready, but it does not
        // start.
        Init(report, *clip, autoPlay && GameStateManager::CurrentState() == GameState::Idle);
    };
    Routine load = FileExtend::DOLoadRes<::AudioClip>(adopt, "tracks/" + fileId);
    co_await load;
}
