/*
 * Plays each sound on a fresh copy of the speaker object, and remembers the latest source of every
 * sound type so that a type never overlaps itself.
 */
#include "minigames/rescue/MNG2_SoundManager1.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"
#include "engine/store/Prefs.h"

namespace {

/// Stored inverted: 0 allows sound.
constexpr const char* MutedKey = "AllowSound";
constexpr float LingerSeconds = 0.1f;

}  // namespace

void MNG2_SoundManager1::Created() {
    instance = this;
    audioSources_.resize(audioClips.size());
}

void MNG2_SoundManager1::PlaySound(TypeSound type, float volume, bool isLoopback) {
    const auto slot = static_cast<std::size_t>(type);
    Handle<AudioSource>& source = audioSources_.at(slot);
    if (Prefs::GetInt(MutedKey) != 0 || (source && source->IsPlaying())) return;
    source = speaker.Create().Get<AudioSource>();
    source->SetVolume(volume);
    source->SetLooping(isLoopback);
    source->clip = audioClips[slot];
    source->Play();
    // A loop gets no lifetime. Any other copy outlives its clip by a tenth of a second, so a 2 s
    // clip keeps its object for 2.1 s.
    if (!isLoopback) source->Owner().Destroy(source->clip->Length() + LingerSeconds);
}

void MNG2_SoundManager1::StopSound(TypeSound type) {
    if (AudioSource* source = audioSources_.at(static_cast<std::size_t>(type))) source->Stop();
}
