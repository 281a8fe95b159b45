/*
 * Picks one look at random and keeps its clip, dust and drawing order in step. ActiveRandomAnimal
 * sets the skeleton that the other methods work on.
 */
#include "minigames/farmrescue/MG3_Animal.h"

#include "engine/animation/Rig.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"

namespace {

constexpr std::string_view WalkClip = "go";

}  // namespace

void MG3_Animal::ActiveRandomAnimal() {
    rd = static_cast<std::size_t>(Random::Cosmetic().Int(0, static_cast<int>(skeletons.size())));
    skeleton = skeletons.at(rd);
    for (Rig* look : skeletons) look->Owner().SetActive(look == skeleton);
}

void MG3_Animal::PlayEffectSmoke() {
    if (skeleton->CurrentClip() == WalkClip) {
        smoke->Play();
    } else {
        smoke->Stop();
    }
}

void MG3_Animal::ShowWalking(bool isWalking) {
    // Followers call this after each frame, so it returns when the clip already fits and leaves
    // the dust alone.
    if (isWalking == (skeleton->CurrentClip() == WalkClip)) return;
    skeleton->Play(isWalking ? WalkClip : "idle");
    PlayEffectSmoke();
}

void MG3_Animal::SortByHeight(float baseOrder) {
    // The cast drops the fraction: a y of 1.7 on a base of 102 gives order 103.
    skeleton->sortingOrder = static_cast<int>(Owner().Position().y + baseOrder);
}
