/*
 * Settles what a touch does to a foe, a dragon or a cannon, sorted by the tag of the other
 * collider. The hero's touch on a foe or a dragon posts OnDeath, while stones, baits and cannon
 * balls set off an ending whose removals are partly delayed so that it can be seen. The dragon and
 * the cannon also take an action by name through Receive, which starts a routine.
 */
#include "minigames/rescue/Dangers.h"

#include "engine/animation/Rig.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/events/EventDispatcherExtension.h"
#include "minigames/rescue/RescueTags.h"
#include "services/audio/SoundManager.h"

namespace {

constexpr float SpentStoneSeconds = 0.75f;
constexpr float BiteSeconds = 0.1f;
constexpr float DragonDyingSeconds = 0.4f;
constexpr float BreathSeconds = 0.3f;
constexpr float FuseSeconds = 1;
constexpr float WreckSeconds = 0.3f;

}  // namespace

void MNG2_Enemy::FirstFrame() {
    if (skeleton) skeleton->Play(nameAnimation);
}

void MNG2_Enemy::TriggerBegin(Collider& other) {
    if (other.Is(RescueTags::Hero)) {
        PostEvent(EventID::OnDeath, &Owner());
    } else if (other.Is(RescueTags::Stone)) {
        FallTo(other.Owner());
    } else if (other.Is(RescueTags::Bait)) {
        Eat(other.Owner());
    }
}

void MNG2_Enemy::CollisionBegin(Collider& other) {
    if (other.Is(RescueTags::Bait)) {
        Eat(other.Owner());
        // A solid foe gives up its body along with its box; one that eats through a trigger keeps
        // the body.
        if (Body* body = Owner().Find<Body>()) body->Remove();
    } else if (other.Is(RescueTags::Hero)) {
        PostEvent(EventID::OnDeath);
    }
}

void MNG2_Enemy::FallTo(Object& stone) {
    if (skeleton) skeleton->Play("idle2", false);
    SoundManager::Play(Sounds::BossDies);
    if (khoiDen) khoiDen->SetActive(true);
    // The box goes at once, while the stone stays for another 0.75 seconds.
    if (box) box->Remove();
    stone.Destroy(SpentStoneSeconds);
}

void MNG2_Enemy::Eat(Object& bait) {
    if (skeleton) skeleton->Play("idle1", true);
    if (box) box->Remove();
    bait.Destroy(BiteSeconds);
}

void MNG2_Dragon::FirstFrame() { skeleton->Play("phunlua"); }

void MNG2_Dragon::TriggerBegin(Collider& other) {
    if (other.Is(RescueTags::Hero)) {
        PostEvent(EventID::OnDeath);
    } else if (other.Is(RescueTags::CannonBall)) {
        skeleton->Play("die", false);
        effectKhoiden->SetActive(true);
        SoundManager::Play(Sounds::BossDies);
        // Leaves 0.4 seconds for the death animation and the smoke, which would vanish with the
        // dragon.
        Owner().Destroy(DragonDyingSeconds);
    }
}

// No touch is tested: OnDeath goes out about 0.6 seconds after the call, after two waits of 0.3.
Routine MNG2_Dragon::BreatheFire() {
    skeleton->Play("idle");
    effectLua->SetActive(true);
    co_await Seconds(BreathSeconds);
    effectLua->SetActive(false);
    co_await Seconds(BreathSeconds);
    effectLua->SetActive(true);
    PostEvent(EventID::OnDeath);
    effectLua->SetActive(false);
    skeleton->Play("phunlua");
}

bool MNG2_Dragon::Receive(std::string_view action, std::optional<float> /*argument*/) {
    // False tells the sender that the action is not known here.
    if (action != "FunLua") return false;
    FunLua();
    return true;
}

void MNG2_Phao::Ban() {
    // The flag blocks the shot: a stone sets it, and Ban does nothing from then on.
    if (!allowBan) StartRoutine(Fire());
}

Routine MNG2_Phao::Fire() {
    skeleton->Play("fuse");
    co_await Seconds(FuseSeconds);
    effectBan->SetActive(true);
    skeleton->Play("ban", false);
    Object& shot = ball.Create(Owner().Parent(), posGun->Position());
    shot.Get<Body>().force = {powerPhao, 0};
    // The ball lasts 0.4 seconds at most, so its reach depends on this time as well as on
    // powerPhao.
    shot.Destroy(BallSeconds);
}

void MNG2_Phao::TriggerBegin(Collider& other) {
    if (!other.Is(RescueTags::Stone)) return;
    if (khoiden) khoiden->SetActive(true);
    // Set at once because the cannon stands for another 0.3 seconds, in which Ban could still be
    // called. The stone's collider and body go after the same delay.
    allowBan = true;
    other.Remove(WreckSeconds);
    if (Body* body = other.AttachedBody()) body->Remove(WreckSeconds);
    Owner().Destroy(WreckSeconds);
}

bool MNG2_Phao::Receive(std::string_view action, std::optional<float> /*argument*/) {
    if (action != "Ban") return false;
    Ban();
    return true;
}
