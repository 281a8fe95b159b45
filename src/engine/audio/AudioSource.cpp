/*
 * Keeps a list of shared voices, one for the clip and others for one-shots, and copies this
 * source's settings into them. The clip's voice is also held weakly, so that seeking and looping
 * can find it without keeping it alive once the list drops it. The setters for volume, pitch,
 * looping and mute store their value and call `Apply`, which prunes finished voices first.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/base/Math.h"

void AudioSource::Enabled() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    if (!IsLive() || !clip) return;
    // Starting again replaces the clip's voice and leaves one-shots playing.
    std::erase(voices_, clipVoice_.lock());
    clipVoice_ = voices_.emplace_back(Audio::Start(*clip, std::exchange(startTime_, 0)));
    Apply();
}

void AudioSource::PlayOneShot(AudioClip& oneShot) {
    if (!IsLive()) return;
    voices_.push_back(Audio::Start(oneShot));
    Apply();
}

void AudioSource::Stop() {
    voices_.clear();
    startTime_ = 0;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices_, [](const auto& voice) { return !voice->isPaused && !voice->IsOver(); });
}

float AudioSource::PlayTime() const {
    const auto voice = clipVoice_.lock();
    return voice && !voice->IsOver() ? static_cast<float>(voice->time) : startTime_;
}

void AudioSource::SetPlayTime(float seconds) {
    // Kept even while the clip plays: after `SetPlayTime(3)` the voice jumps to 3, and the next
    // `Play` starts at 3 too, then resets this to 0.
    startTime_ = std::max(seconds, 0.f);
    if (const auto voice = clipVoice_.lock(); voice && !voice->IsOver()) {
        voice->time = startTime_;
        voice->Restart();
    }
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::max(pitch, 0.f);
    Apply();
}

void AudioSource::SetLooping(bool isLooping) {
    isLooping_ = isLooping;
    Apply();
}

void AudioSource::SetMuted(bool isMuted) {
    isMuted_ = isMuted;
    Apply();
}

void AudioSource::SetPaused(bool isPaused) {
    for (const auto& voice : voices_) voice->isPaused = isPaused;
}

void AudioSource::Apply() {
    std::erase_if(voices_, [](const auto& voice) { return voice->IsOver(); });
    for (const auto& voice : voices_) {
        voice->gain = isMuted_ ? 0 : volume_;
        voice->pitch = pitch_;
    }
    if (const auto voice = clipVoice_.lock()) voice->loop = isLooping_;
}
