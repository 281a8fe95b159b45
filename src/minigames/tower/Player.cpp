/*
 * Takes the hero through its drop, drags, releases and fights. It hangs still for a second, falls
 * onto the foundation, and from then on is a kinematic trigger moved by the pointer. Floors it is
 * swept through adopt it and set its return position. A release permits one attack, breaks a
 * marked floor and puts the hero before a foe or back.
 */
#include "minigames/tower/Player.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/pool/ObjectPool.h"
#include "minigames/MiniGameHost.h"
#include "minigames/ShakeCamera.h"
#include "services/audio/SoundManager.h"

namespace {

constexpr float DropDelay = 1;
constexpr float BounceSeconds = 1;
constexpr float DyingSeconds = 1;

}  // namespace

void Player::Created() {
    instance = this;
    // Until it has landed: dropped from anywhere else, it might never reach the house.
    busy_ = true;
    Owner().Get<Body>().type = Body::Type::Kinematic;
    CallAfter(DropDelay, &Player::DelayPlay);
}

void Player::DelayPlay() {
    Owner().Get<Body>().type = Body::Type::Dynamic;
    ShowHeath(*heathText);
    ShowHouse();
}

void Player::CollisionBegin(Collider& other) {
    if (other.Is(FoundationTag)) StartRoutine(Land());
}

Routine Player::Land() {
    busy_ = false;
    SoundManager::Play(Sounds::Attack);
    ShakeCamera::instance->Rung();
    Owner().Get<Body>().type = Body::Type::Kinematic;
    // As a trigger it passes through the floors while it is dragged, and they sense it instead of
    // blocking it.
    Owner().Get<Collider>().isTrigger = true;
    prevPos_ = Owner().Position();
    khoi->SetActive(true);
    co_await Bounce();
    khoi->SetActive(false);
    MiniGameHost::instance->ShowObjTutorial(true);
}

Routine Player::Bounce() {
    animNhun->SetBool("nhun", true);
    co_await Seconds(BounceSeconds);
    animNhun->SetBool("nhun", false);
}

void Player::PointerDrag() {
    if (busy_ || MiniGameHost::IsWin() || MiniGameHost::IsLost()) return;
    canAttack = false;
    // Swept, so that a flick which ends before the next physics step still reaches its floor.
    Physics::Sweep(Owner().Get<Collider>(), MiniGameHost::Camera().ScreenToWorld(Input::Pointer()));
    MiniGameHost::instance->ShowObjTutorial(false);
    MiniGameHost::instance->objTutorial = nullptr;
}

void Player::PointerUp() {
    if (busy_) return;
    canAttack = true;
    StartRoutine(Bounce());
    BreakMarkedFloor();
    // The parent is the floor entered last. Without a floor there, or without a foe on it, the
    // hero goes to `prevPos_`, which is at first the spot where it landed.
    IFloor* floor = Owner().Parent()->Find<IFloor>();
    Owner().SetPosition(floor ? floor->TakeHero().value_or(prevPos_) : prevPos_);
}

void Player::SetCanDestroyFloor(Object& floor) {
    floorToDestroy_ = floor;
    canDestroyFloor_ = true;
}

void Player::BreakMarkedFloor() {
    // The floor that carries the hero is spared but stays marked, so a later release from another
    // floor can still break it.
    if (!canDestroyFloor_ || !floorToDestroy_ || floorToDestroy_ == Owner().Parent()) return;
    floorToDestroy_->Get<IFloor>().BreakAway();
    canDestroyFloor_ = false;
    // Counted up before posting, so the first broken floor sends 1 and the house is then set to 1
    // too.
    PostEvent(EventID::OnFxFloorHouse, ++indexFloor_);
    ShowHouse();
}

void Player::ShowHouse() const { animatorFloor->SetFloat("floor", static_cast<float>(indexFloor_)); }

// A negative amount lowers the number, as when a winning foe passes the hero's own number negated.
void Player::AddHeathCurrent(int heath) {
    heathCurrent += heath;
    ShowHeath(*heathText);
}

void Player::OnDeathHandle() { CallAfter(DyingSeconds, &Player::DelayDeath); }

void Player::DelayDeath() {
    ObjectPool::Recycle(*this);
    PostEvent(EventID::OnGameLost);
}
