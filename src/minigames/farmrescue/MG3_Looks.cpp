/*
 * Derives looks from state that other components change, such as position or an enabled collider,
 * or from events, and drives rigs, animators, particles and sounds with it.
 */
#include "minigames/farmrescue/MG3_Looks.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/events/Messages.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"

void MG3_Gait::AfterFrame() {
    constexpr float LeastStep = 0.001f;
    const float x = Owner().Position().x;
    // The exchange stores the new x and yields the old one: from 2 to 2.5 the step is 0.5, so the
    // beast walks, flipped.
    const float step = x - std::exchange(lastX_, x);
    const bool isWalking = std::abs(step) > LeastStep;
    // A beast that stops keeps facing the way it last went.
    if (isWalking) rig->flipX = step > 0;
    rig->Play(isWalking ? "go" : "idle");
}

void MG3_ColliderLook::Update() {
    // The flag is the opposite of the collider's state, so being equal means that the collider has
    // just changed.
    if (isOff_ != box->IsEnabled()) return;
    isOff_ = !isOff_;
    anim->SetBool("off", isOff_);
}

void MG3_Entrance::Enabled() {
    SoundManager::Play(sound);
    if (Rig* rig = Owner().Find<Rig>()) rig->Player().SetProgress(0);
}

void MG3_DestroyEffect::Enabled() { Listen(EventID::OnShowFxDestroy, &MG3_DestroyEffect::Play); }

void MG3_DestroyEffect::Play(const MessageFx& effect) {
    SoundManager::Play(Sounds::RockFall);
    for (ParticleSystem* burst : bursts) {
        // Placed before it is switched on, so that the burst starts at the right spot.
        burst->Owner().SetPosition(effect.pos);
        burst->Owner().SetActive(true);
        burst->Play();
    }
}
