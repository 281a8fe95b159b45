/*
 * Ends a rescue level as won when the hero bumps into the cage; the host hears of it two seconds
 * later.
 */
#include "minigames/rescue/MNG2_Chuong.h"

#include "engine/physics/Collider.h"
#include "minigames/MiniGameHost.h"
#include "minigames/rescue/MNG2_Player.h"
#include "minigames/rescue/RescueTags.h"
#include "services/audio/SoundManager.h"

namespace {

constexpr float CheerSeconds = 2;

}  // namespace

void MNG2_Chuong::CollisionBegin(Collider& other) {
    // The tag is tested first because Arrive ends her run. It returns false after an earlier
    // ending, so a second bump does not win again.
    if (!other.Is(RescueTags::Hero) || !MNG2_Player::instance->Arrive()) return;
    effectTym->SetActive(true);
    reached();
    SoundManager::Play(Sounds::FirstWin);
    CallAfter(CheerSeconds, [] { MiniGameHost::instance->Win(); });
}
