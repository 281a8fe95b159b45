/*
 * Drives the rescue hero from her entrance to a win or a death. FirstFrame schedules the entrance,
 * GoGo starts the real run, and Arrive or OnDeathHandle ends it; stage_ keeps track, and the first
 * ending holds. Walk and Stop set the animation and the go flag, which PhysicsStep turns into a
 * velocity. Other objects can steer her by name through Receive.
 */
#include "minigames/rescue/MNG2_Player.h"

#include "engine/animation/Rig.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "framework/pool/ObjectPool.h"
#include "minigames/rescue/RescueTags.h"
#include "services/audio/SoundManager.h"

namespace {

constexpr float EntranceDelay = 1;
constexpr float DyingSeconds = 1;
constexpr float CoinFlightSeconds = 0.5f;
/// The probe trails her, so that she is clear of a ledge before she drops.
constexpr Vec2 ProbeOffset{-0.5f, -0.1f};

}  // namespace

void MNG2_Player::FirstFrame() { CallAfter(EntranceDelay, &MNG2_Player::DelayPlay); }

// Pins can be pulled before she is in place; the end of her entrance must not stop the run that they have started.
Routine MNG2_Player::WalkIn() {
    if (stage_ == Stage::Waiting) Walk();
    co_await Seconds(EntranceSeconds);
    if (stage_ == Stage::Waiting) Stop();
}

void MNG2_Player::GoGo() {
    // A pin pulled after her win or death must not set her off again.
    if (stage_ == Stage::Over) return;
    stage_ = Stage::Running;
    Walk();
}

void MNG2_Player::Walk() {
    skeleton->Play("go");
    go = true;
}

void MNG2_Player::Stop() {
    skeleton->Play("idle");
    // The stage is left alone, so GoGo can start her again after a mere stop.
    go = false;
}

bool MNG2_Player::Arrive() {
    // Claims the ending in one step: the old stage tells whether the win counts, and Over makes a
    // later OnDeathHandle return at once.
    if (std::exchange(stage_, Stage::Over) == Stage::Over) return false;
    Stop();
    return true;
}

void MNG2_Player::PhysicsStep() {
    if (!go) {
        // Cleared in every step that she stands, so that a push does not carry her along.
        rb->velocity = {};
        return;
    }
    // Her own collider would otherwise count as ground, and a trigger is no floor.
    const RayFilter footing{.ignored = &Owner(), .hitsTriggers = false};
    const bool isOnGround =
        Physics::Raycast(Owner().Position() + ProbeOffset, {0, -1}, distanceRay, footing).has_value();
    // She walks or drops, never both: with Speed at 2 it is {2, 0} on the ground and {0, -2} off
    // it.
    rb->velocity = isOnGround ? Vec2{Speed, 0} : Vec2{0, -Speed};
}

void MNG2_Player::CollisionBegin(Collider& other) {
    if (other.Is(RescueTags::Coin)) {
        Tweens::Kill(other.Owner());
        other.Owner().Destroy();
        other.SetEnabled(false);
    } else if (other.Is(RescueTags::CannonBall) || other.Is(RescueTags::Stone)) {
        PostEvent(EventID::OnDeath, &Owner());
    } else if (other.Is(RescueTags::Bait)) {
        other.Owner().Destroy();
    }
}

void MNG2_Player::OnDeathHandle() {
    if (std::exchange(stage_, Stage::Over) == Stage::Over) return;
    effectChet->SetActive(true);
    SoundManager::Play(Sounds::Attack);
    Stop();
    // Has to follow Stop, which plays the idle animation.
    skeleton->Play("faint");
    // The loss is announced by Delay, one second on, once she has been recycled.
    CallAfter(DyingSeconds, &MNG2_Player::Delay);
}

void MNG2_Player::Delay() {
    ObjectPool::Recycle(Owner());
    PostEvent(EventID::OnGameLost);
}

void MNG2_Player::TienBay() {
    const std::vector<Object*> coins = World::FindAllTagged(RescueTags::Coin);
    rootCoin_.assign(coins.begin(), coins.end());
    for (Object* coin : coins) {
        coin->Get<Body>().isSimulated = false;  // In flight it would shove whatever it passes.
        // The target is her position at this moment; the coins do not follow her if she walks on.
        Tweens::Move(*coin, Owner().Position(), CoinFlightSeconds).SetId(*this).OnComplete([this] { DestroyCoin(); });
    }
    SoundManager::Play(Sounds::GoldCoin);
    effectTienBay->SetActive(true);
}

void MNG2_Player::DestroyCoin() {
    // The first coin to land takes the whole list, and the others then find it empty, so none is
    // recycled twice. The flights start together and last equally long. A coin that she touched on
    // the way may be gone, hence the test.
    for (Object* coin : std::exchange(rootCoin_, {})) {
        if (coin) ObjectPool::Recycle(*coin);
    }
}

bool MNG2_Player::Receive(std::string_view action, std::optional<float> argument) {
    if (action == "GoGo") {
        GoGo();
    } else if (action == "Stop") {
        Stop();
    } else if (action == "TienBay") {
        TienBay();
    } else if (action == "SetDistanceRay" && argument) {
        SetDistanceRay(*argument);
    } else {
        return false;
    }
    return true;
}
