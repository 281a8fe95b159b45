/// What the hero and the freed animals share: one look out of several, and the dust that it kicks up.
#pragma once

#include <vector>

#include "framework/GameComponent.h"

class ParticleSystem;
class Rig;

class MG3_Animal : public GameComponent {
public:
    /// The looks. A rig is its own renderer.
    std::vector<Handle<Rig>> skeletons;
    Handle<ParticleSystem> smoke;
    /// The look in use, and its index.
    Handle<Rig> skeleton;
    std::size_t rd = 0;

    void ActiveRandomAnimal();
    /// The dust rises exactly while the look walks.
    void PlayEffectSmoke();

protected:
    /// Plays "go" or "idle", with the dust to match.
    void ShowWalking(bool isWalking);
    void SortByHeight(float baseOrder);
};
