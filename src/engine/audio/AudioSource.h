/// Plays its clip, and one-shots over it. It sounds only while it is live, and ignores the time scale.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

class AudioSource : public Component {
public:
    /// What the next `Play` starts.
    Handle<AudioClip> clip;
    bool playOnEnable = false;

    /// Starts `clip` afresh: from the beginning, or from where `SetPlayTime` last put it.
    void Play();
    /// Plays `oneShot` once, over whatever else this source plays.
    void PlayOneShot(AudioClip& oneShot);
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    void Stop();
    /// Something is running and not paused. A muted source plays on.
    bool IsPlaying() const;

    /// Seconds into `clip`.
    float PlayTime() const;
    void SetPlayTime(float seconds);

    float Volume() const { return volume_; }
    /// From 0 to 1.
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    /// The speed of playing, 1 being the clip's own.
    void SetPitch(float pitch);
    bool IsLooping() const { return isLooping_; }
    void SetLooping(bool isLooping);
    bool IsMuted() const { return isMuted_; }
    void SetMuted(bool isMuted);

private:
    void Enabled() override;
    void Disabled() override { Stop(); }

    void SetPaused(bool isPaused);
    /// Drops the voices that are over, and gives the others this source's settings.
    void Apply();

    std::vector<std::shared_ptr<Voice>> voices_;
    std::weak_ptr<Voice> clipVoice_;
    float startTime_ = 0;
    float volume_ = 1;
    float pitch_ = 1;
    bool isLooping_ = false;
    bool isMuted_ = false;
};
