/*
 * Turns a sound name into a clip and finds a source to play it on. `Play` and `PlayFade` ask
 * `ClipToPlay`, which checks the manager and the switch before it searches the clip cache and then
 * `soundPath`. The clip goes to an idle pooled source, or to a short-lived object when none is
 * idle; both ways end in `PlayOn`. The cache is static, while the pool belongs to the manager and
 * stays empty until `InitSoundObjTempList` runs, which needs the parent object set in `Created`.
 */
#include "services/audio/SoundManager.h"

#include "engine/base/Assets.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "services/audio/MusicManager.h"

namespace {

constexpr float FadeSeconds = 1;

}  // namespace

SoundManager::SoundObj::SoundObj(std::string name, Object& parent)
    : source(parent.AddChild(std::move(name)).Add<AudioSource>()) {}

void SoundManager::Created() {
    instance = this;
    parrentTransform_ = Owner();
}

void SoundManager::FirstFrame() {
    if (loadAllSoundsAtStart) LoadAllSounds();
    if (soundToggle) {
        soundToggle->changed.Connect(this, &SoundManager::ToggleSound);
    } else {
        Log::Warning("{} soundToggle NULL", TAG());
    }
    // The intro needs both switches on: the music switch is asked here, the sound switch inside
    // `Play`.
    if (MusicManager::IsOn()) Play(soundIntro);
}

void SoundManager::Play(const std::string& fileName) {
    if (AudioClip* clip = ClipToPlay(fileName)) instance->PlayTemp(*clip);
}

void SoundManager::PlayFade(const std::string& fileName) {
    if (AudioClip* clip = ClipToPlay(fileName)) instance->PlayTempFade(*clip, FadeSeconds);
}

void SoundManager::LoadAllSounds(const std::string& path) {
    const std::string& folder = path.empty() && instance ? instance->soundPath : path;
    if (folder.empty()) return;
    if (!Assets::HasFolder(folder)) return Log::Error("[LoadAllSounds] {} is not correct!?", folder);
    // A name that is already cached keeps its clip, so loading a folder again replaces nothing.
    for (AudioClip* clip : Audio::LoadClips(folder)) allSounds_->try_emplace(clip->Name(), clip);
}

bool SoundManager::isOn() { return !instance || !instance->soundToggle || instance->soundToggle->IsOn(); }

void SoundManager::ToggleSound(bool isSwitchedOn) {
    if (isSwitchedOn) Play(Sounds::Click);
}

void SoundManager::InitSoundObjTempList() {
    for (int count = 0; count < soundObjTempList; ++count) soundObjList_.emplace_back("SoundObj", *parrentTransform_);
}

void SoundManager::TestComboSound() {
    for (const auto& [name, clip] : *allSounds_) Play(name);
}

AudioClip* SoundManager::ClipToPlay(const std::string& fileName) {
    if (!instance || fileName.empty() || !isOn()) return nullptr;
    auto& cache = *allSounds_;
    if (const auto cached = cache.find(fileName); cached != cache.end()) return cached->second;
    // Keyed by the bare name but searched with the folder: "sfx_click" is looked up as
    // "Sounds/sfx_click" by default. A miss is not cached, so each further request searches and
    // warns again.
    if (AudioClip* clip = Audio::FindClip(instance->soundPath + '/' + fileName)) return cache[fileName] = clip;

    Log::Warning(
        "{} There is no sound file with the name [{}] in any of the Resources folders.\n Check that the spelling of "
        "the fileName (without the extension) is correct or if the file exists in under a Resources folder",
        TAG(), fileName);
    return nullptr;
}

AudioSource* SoundManager::IdleSource(const AudioClip& clip) const {
    AudioSource* firstIdle = nullptr;
    for (const SoundObj& pooled : soundObjList_) {
        if (pooled.source->IsPlaying()) continue;
        // An idle source that already holds this clip wins over an earlier idle one.
        if (pooled.source->clip == &clip) return pooled.source;
        if (!firstIdle) firstIdle = pooled.source;
    }
    return firstIdle;
}

void SoundManager::PlayTemp(AudioClip& clip, Place place) {
    AudioSource* source = IdleSource(clip);
    if (!source) return PlayClipAt(clip, place);
    PlayOn(*source, clip, place);
}

void SoundManager::PlayTempFade(AudioClip& clip, float fadeTime, Place place) {
    AudioSource* source = IdleSource(clip);
    if (!source) return PlayClipAt(clip, place);
    PlayOn(*source, clip, place);
    // Must follow `PlayOn`, which sets the full `soundVolume`; the tween then climbs back to it
    // from silence.
    source->SetVolume(0);
    // Never longer than the clip, or the fade would reach into the source's next effect.
    Tweens::Value(*source, 0, soundVolume, std::min(fadeTime, clip.Length()), [source](float volume) {
        source->SetVolume(volume);
    }).SetUnscaled();
}

void SoundManager::PlayClipAt(AudioClip& clip, Place place) {
    const SoundObj temporary("TempAudio - " + clip.Name(), *parrentTransform_);
    PlayOn(*temporary.source, clip, place);
    // The local struct holds only a handle, so the scene object outlives this call and is removed
    // once the clip has had time to finish.
    temporary.source->Owner().Destroy(clip.Length());
}

void SoundManager::PlayOn(AudioSource& source, AudioClip& clip, Place place) const {
    if (place) source.Owner().SetPosition(*place);
    source.SetVolume(soundVolume);
    source.PlayOneShot(clip);
}
