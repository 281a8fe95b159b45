/*
 * Works the stones, walls, traps and bridges of a rescue level from their contacts, which they
 * sort by the tag of the other collider. A stone gains torque, a wall gives up its collider and
 * body, and a bridge turns from a trigger into something solid. The rolling stone and the breaking
 * wall share one thud.
 */
#include "minigames/rescue/Stonework.h"

#include "engine/animation/Rig.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "minigames/ShakeCamera.h"
#include "minigames/rescue/MNG2_Player.h"
#include "minigames/rescue/RescueTags.h"
#include "services/audio/SoundManager.h"

namespace {

constexpr float RollTorque = 1000;
constexpr float SettleSeconds = 0.4f;

void Thud() {
    SoundManager::Play(Sounds::RockFall);
    if (ShakeCamera::instance) ShakeCamera::instance->Rung();
}

}  // namespace

void MNG2_Da::CollisionBegin(Collider& other) {
    if (nameTag.empty() || !other.Is(nameTag)) return;
    Thud();
    if (Body* body = Owner().Find<Body>()) body->torque += RollTorque;
}

void MNG2_Tuong::CollisionBegin(Collider& other) {
    if (!other.Is(RescueTags::Ground)) return;
    Thud();
    skeleton->Play("crumble");
    effectKhoiden->SetActive(true);
    if (MNG2_Player::instance) MNG2_Player::instance->TienBay();
    Owner().Get<Collider>().Remove();
    Owner().Get<Body>().Remove();
}

void MNG2_DestroyCoin::CollisionBegin(Collider& other) {
    if (other.Is(RescueTags::Coin)) {
        other.Owner().Destroy();
    } else if (other.Is(RescueTags::Stone)) {
        effectKhoiden->SetActive(true);
        bridge->SetActive(true);
    }
}

void MNG2_CauLv4::TriggerBegin(Collider& other) {
    Collider& deck = Owner().Get<Collider>();
    // A deck that is already solid ignores further stones, so the bridge closes once.
    if (!deck.isTrigger || !other.Is(RescueTags::Stone)) return;
    // A round stone becomes a trigger too, so the deck that turns solid around it does not hold it
    // up.
    if (other.shape.IsCircle()) other.isTrigger = true;
    deck.isTrigger = false;
    skeleton->Play("close");
}

void MNG2_CauLv16::TriggerBegin(Collider& other) {
    if (other.Is(RescueTags::BridgeStone)) CallAfter(SettleSeconds, &MNG2_CauLv16::Settle);
}

void MNG2_CauLv16::Settle() {
    khoi->SetActive(true);
    Owner().Get<Collider>().isTrigger = false;
}
