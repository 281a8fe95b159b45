/// A small sound player for rescue levels that run without the game's own. No scene uses it at present.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"

class MNG2_SoundManager1 : public Component {
public:
    enum class TypeSound { Attack, Background, DieBoss, DieChar, Goldcoin, Youlost, Phaohoa, Win };

    static inline Handle<MNG2_SoundManager1> instance;

    /// An object with an audio source, copied for each sound.
    Template speaker;
    /// In the order of `TypeSound`.
    std::vector<Handle<AudioClip>> audioClips;

    /// Does nothing while that sound is still playing.
    void PlaySound(TypeSound type, float volume, bool isLoopback);
    void StopSound(TypeSound type);

private:
    void Created() override;

    std::vector<Handle<AudioSource>> audioSources_;
};
