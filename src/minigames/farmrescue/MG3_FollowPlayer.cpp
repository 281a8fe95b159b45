/*
 * Idles until a key with its own name sets the target, then steps towards the hero after each
 * frame. FirstFrame copies the host's speed and stopping distance and picks the look that the
 * later methods animate. Contact with a foe loses the level, whether the animal is free yet or
 * not.
 */
#include "minigames/farmrescue/MG3_FollowPlayer.h"

#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "framework/events/Messages.h"
#include "minigames/MiniGameHost.h"
#include "minigames/farmrescue/MG3.h"
#include "minigames/farmrescue/MG3_Player.h"

namespace {

constexpr float FollowerBaseOrder = 102;
constexpr Vec2 PlaceBesideHero{0, -0.5f};

}  // namespace

void MG3_FollowPlayer::Enabled() { Listen(EventID::OnCompleteKeyHandle, &MG3_FollowPlayer::OnCompleteKeyHandle); }

void MG3_FollowPlayer::FirstFrame() {
    speed_ = MiniGameHost::Speed();
    distanceStop_ = MiniGameHost::DistanceStop();
    ActiveRandomAnimal();
}

void MG3_FollowPlayer::OnCompleteKeyHandle(const MessagerKeyHandle& key) {
    if (key.nameObjectAction == Owner().name) SetTarget();
}

void MG3_FollowPlayer::SetTarget() {
    target_ = MiniGameHost::Player()->Owner();
    ShowWalking(true);
}

void MG3_FollowPlayer::AfterFrame() {
    if (!target_) return;
    const Vec2 position = Owner().Position();
    const Vec2 hero = target_->Position();
    // With a stopping distance of 2, an animal 3 units away walks and one 1.5 units away stands.
    const bool isBehind = Distance(position, hero) >= distanceStop_;
    // Set ahead of the early return, so a standing animal still turns to face the hero.
    skeleton->flipX = hero.x > position.x;
    ShowWalking(isBehind);
    if (!isBehind) return;
    // Scaled by the frame time: at speed 5, a frame of 0.02 seconds moves it at most 0.1 units.
    Owner().SetPosition(MoveTowards(position, hero + PlaceBesideHero, speed_ * Time::Delta()));
    SortByHeight(FollowerBaseOrder);
}

void MG3_FollowPlayer::TriggerBegin(Collider& other) {
    if (other.Is(MG3::Tags::Enemy)) PostEvent(EventID::OnGameLost);
}
