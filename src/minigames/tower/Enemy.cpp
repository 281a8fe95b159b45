/*
 * Runs a fight as a chain of timed routines, from the first contact to the outcome. Both figures
 * attack for two seconds, then their numbers are compared and the winner absorbs the loser's. A
 * beaten foe reports to its floor and is destroyed, while a beaten hero ends in a death event.
 */
#include "minigames/tower/Enemy.h"

#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "framework/helpers/Pace.h"
#include "minigames/tower/Player.h"
#include "services/audio/SoundManager.h"

namespace {

constexpr float SquareUpSeconds = 0.5f;
constexpr float FightSeconds = 2;
constexpr int Blows = 3;
constexpr float FallSeconds = 0.5f;
constexpr float GloatSeconds = 1;

}  // namespace

void Enemy::FirstFrame() {
    ShowHeath(*textHeath);
    skeletonAnimation->SetSpeed(RandomPace());
}

void Enemy::TriggerStay(Collider& other) {
    Player* hero = Player::instance;
    if (!hero || !hero->canAttack) return;
    // Taken back before the fight starts: contact is reported again and again while it lasts, and
    // each report would start another fight.
    hero->canAttack = false;
    if (IBusy* contact = other.Owner().Find<IBusy>()) contact->SetBusy(true);
    StartRoutine(Fight(hero));
}

Routine Enemy::Fight(Handle<Player> hero) {
    co_await Seconds(SquareUpSeconds);
    StartRoutine(AttackSounds());
    skeletonAnimation->Play("attack");
    hero->skeletonAnimation->Play("attack");
    hero->roundHitBlue->SetActive(true);
    roundHitRed->SetActive(true);

    co_await Seconds(FightSeconds);
    hero->skeletonAnimation->Play("idle");
    hero->roundHitBlue->SetActive(false);
    roundHitRed->SetActive(false);
    SoundManager::Play(Sounds::Attack);
    // A tie goes to the foe. A foe of 4 against a hero of 5 falls and makes the hero 9, but 5
    // against 5 kills the hero.
    Routine outcome = heathCurrent < hero->heathCurrent ? Fall(hero) : Prevail(hero);
    co_await outcome;
}

Routine Enemy::AttackSounds() {
    for (int blow = 0; blow < Blows; ++blow) {
        SoundManager::Play(Sounds::Attack);
        co_await Seconds(BlowSeconds);
    }
}

Routine Enemy::Fall(Handle<Player> hero) {
    hero->AddHeathCurrent(heathCurrent);
    beaten(*this);
    skeletonAnimation->Play("die");
    hero->khoi->SetActive(true);
    soulExplosionOrange->SetActive(true);
    SoundManager::Play(Sounds::BossDies);

    co_await Seconds(FallSeconds);
    hero->SetBusy(false);
    hero->khoi->SetActive(false);
    Owner().Destroy();
}

// The hero is left busy here, unlike in `Fall`, so it cannot be dragged while it dies.
Routine Enemy::Prevail(Handle<Player> hero) {
    skeletonAnimation->Play("idle");
    hero->skeletonAnimation->Play("die");
    hero->soulExplosionOrange->SetActive(true);
    heathCurrent += hero->heathCurrent;
    ShowHeath(*textHeath);
    // Comes after the foe has taken the number, because this brings it to zero.
    hero->AddHeathCurrent(-hero->heathCurrent);
    SoundManager::Play(Sounds::HeroDies);

    co_await Seconds(GloatSeconds);
    PostEvent(EventID::OnDeath);
}
