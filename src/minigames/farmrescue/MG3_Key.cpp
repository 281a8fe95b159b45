#include "minigames/farmrescue/MG3_Key.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/helpers/Util.h"
#include "minigames/MiniGameHost.h"
#include "minigames/farmrescue/MG3.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"
#include "ui/shell/GameShell.h"

namespace {

constexpr float TapReach = 0.2f;
constexpr double TapSeconds = 0.2;
constexpr float FadeSeconds = 0.2f;

Vec2 PointerPlace() { return GameShell::Current()->cameraMinigameInFarm->ScreenToWorld(Input::Pointer()); }

}  // namespace

void MG3_Key::Disabled() {
    if (sequence_) sequence_->Kill();
}

void MG3_Key::PointerDown() {
    if (Util::IsMouseOverUI()) return;
    mouseTime_ = Time::Now();
    vitricu_ = PointerPlace();
}

void MG3_Key::PointerUp() {
    if (Util::IsMouseOverUI()) return;
    if (Distance(vitricu_, PointerPlace()) >= TapReach || Time::Now() - mouseTime_ >= TapSeconds) return;
    MiniGameHost::instance->ShowObjTutorial(false);
    Pull();
}

void MG3_Key::Pull() {
    if (std::exchange(isPulled_, true)) return;
    SoundManager::Play(Sounds::Shine);
    sequence_ = Tweens::StartSequence(*this);
    sequence_->Append(
        Tweens::Move(*child, posTo->Position(), timeTo).SetId(*this).OnComplete([this] { FinishPull(); }));
}

void MG3_Key::FinishPull() {
    if (box) box->SetEnabled(false);
    for (SpriteRenderer* sprite : spr)
        sequence_->Append(Tweens::Field(*sprite, sprite->color, Color::White().WithAlpha(0), FadeSeconds));
    MG3::PostKey(nameObjectAction, posPlayerMoveTo);
}
