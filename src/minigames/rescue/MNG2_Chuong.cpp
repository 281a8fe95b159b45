#include "minigames/rescue/MNG2_Chuong.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "minigames/MiniGameHost.h"
#include "minigames/rescue/MNG2_Player.h"
#include "minigames/rescue/RescueTags.h"
#include "services/audio/SoundManager.h"

namespace {

constexpr float CheerSeconds = 2;
constexpr Vec2 BarsFlight{3, 11};
constexpr float BarsTurn = -160;
constexpr float BarsSeconds = 0.9f;

}  // namespace

void MNG2_Chuong::CollisionBegin(Collider& other) {
    if (!other.Is(RescueTags::Hero) || !MNG2_Player::instance->Arrive()) return;
    effectTym->SetActive(true);
    Tweens::MoveLocal(*bars, BarsFlight, BarsSeconds).SetEase(Ease::InQuad);
    Tweens::Rotate(*bars, BarsTurn, BarsSeconds).SetEase(Ease::InQuad);
    SoundManager::Play(Sounds::FirstWin);
    CallAfter(CheerSeconds, [] { MiniGameHost::instance->Win(); });
}
