/*
 * Pulls a pin out, either on a tap or on the confinement event, then fades its sprites and posts
 * its key. Both ways meet in Pull.
 */
#include "minigames/farmrescue/MG3_Key.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/MiniGameHost.h"
#include "minigames/farmrescue/MG3.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"

namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

void MG3_Key::Disabled() {
    if (sequence_) sequence_->Kill();
}

void MG3_Key::PointerUp() {
    if (!tap_.Release()) return;
    MiniGameHost::instance->ShowObjTutorial(false);
    Pull();
}

void MG3_Key::Pull() {
    // Whichever comes first wins: a tap after the confinement event neither replays the sound nor
    // posts the key again.
    if (std::exchange(isPulled_, true)) return;
    SoundManager::Play(Sounds::Shine);
    sequence_ = Tweens::StartSequence(*this);
    sequence_->Append(
        Tweens::Move(*child, posTo->Position(), timeTo).SetId(*this).OnComplete([this] { FinishPull(); }));
}

void MG3_Key::FinishPull() {
    if (box) box->SetEnabled(false);
    // The fades queue up, so two sprites take 0.4 seconds. The key below does not wait for them.
    for (SpriteRenderer* sprite : spr)
        sequence_->Append(Tweens::Field(*sprite, sprite->color, Color::White().WithAlpha(0), FadeSeconds));
    MG3::PostKey(nameObjectAction, posPlayerMoveTo);
}
