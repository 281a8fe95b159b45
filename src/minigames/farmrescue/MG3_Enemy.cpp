/*
 * Turns three kinds of event into moves that queue on one sequence, so an actor called twice
 * finishes the first trip before the second. What happens on arrival is passed along with the
 * move: a new name, a recycle, or a further key that may set off other pieces. Trigger contacts
 * cut across this: they kill the sequence, and a foe or a raft also bars any later move.
 */
#include "minigames/farmrescue/MG3_Enemy.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/events/Messages.h"
#include "framework/pool/ObjectPool.h"
#include "minigames/farmrescue/MG3.h"

namespace {

constexpr float MoveSeconds = 1;
constexpr float EatSeconds = 1;

}  // namespace

void MG3_Enemy::Enabled() {
    Listen(EventID::OnMouseDownHandle, &MG3_Enemy::OnMouseDownHandle);
    Listen(EventID::OnCompleteRotate, &MG3_Enemy::OnCompleteRotateHandle);
    Listen(EventID::OnCompleteKeyHandle, &MG3_Enemy::OnCompleteKeyHandle);
}

void MG3_Enemy::OnCompleteKeyHandle(const MessagerKeyHandle& key) {
    // An actor that already stands at its second place has nowhere left to go.
    if (key.nameObjectAction != Owner().name || !posGoto || IsAt(posGoto2)) return;
    if (posGoto2 && IsAt(posGoto)) return GoTo(*posGoto2, [this] { PostOwnKey(); });
    GoTo(*posGoto, [this] {
        // From now on it answers keys called "animal_done" and no longer those with its old name.
        Owner().name = MG3::Names::AnimalDone;
        if (isDestroy) ObjectPool::Recycle(*this);
    });
}

void MG3_Enemy::OnCompleteRotateHandle(RotateDirection direction) {
    if (!posGoto) return;
    const bool isRaft = Owner().name == MG3::Names::MovingRaft;
    switch (direction) {
        case RotateDirection::up:
            if (isRaft) GoTo(*posGoto);
            break;
        case RotateDirection::down:
            // A down turn sends an actor on from its first place to its second; elsewhere, the
            // leopard alone reacts, by going to the first.
            if (IsAt(posGoto)) {
                if (posGoto2) GoTo(*posGoto2);
            } else if (Owner().name == MG3::Names::Leopard) {
                GoTo(*posGoto);
            }
            break;
        case RotateDirection::right:
            if (!isRaft && !IsAt(posGoto2)) GoTo(*posGoto);
            break;
        case RotateDirection::left:
        case RotateDirection::none: break;
    }
}

void MG3_Enemy::OnMouseDownHandle(MG3_MouseHandle kind) {
    if (kind != MG3_MouseHandle::Eat) return;
    if (Owner().name == MG3::Names::Tiger) GoTo(*posGoto, [this] { PostEvent(EventID::OnConfinement, Owner().name); });
    if (Owner().name == MG3::Names::Crocodile) GoTo(*posGoto, [this] { PostOwnKey(); });
}

void MG3_Enemy::GoTo(const Object& place, Action arrived) {
    // The flag is never cleared, so an event that comes after the contact cannot start a new
    // sequence.
    if (isTriger_) return;
    if (!sequence_ || !sequence_->IsRunning()) sequence_ = Tweens::StartSequence(*this);
    sequence_->Append(Tweens::Move(Owner(), place.Position(), MoveSeconds).OnComplete(std::move(arrived)));
}

void MG3_Enemy::PostOwnKey() { MG3::PostKey(nameStopHandle); }

void MG3_Enemy::TriggerStay(Collider& other) {
    const bool isRaft = other.Is(MG3::Tags::Raft);
    // This runs again while the contact lasts, so the flag lets just the first foe or raft be
    // devoured. The tag is tested first; otherwise an unrelated collider would use up the flag.
    if ((isRaft || other.Is(MG3::Tags::Enemy)) && !std::exchange(isTriger_, true)) Devour(&other.Owner());
    if (other.Is(MG3::Tags::Bait) && !std::exchange(hasEaten_, true)) {
        tempObj_ = other.Owner();
        // The bait is eaten a second after the first touch. It leaves isTriger_ unset, so the
        // actor can still be sent on afterwards.
        CallAfter(EatSeconds, &MG3_Enemy::DelayEat);
    }
    if (isRaft) PostEvent(EventID::OnGameLost);
}

void MG3_Enemy::DelayEat() { Devour(tempObj_); }

void MG3_Enemy::Devour(Object* prey) {
    if (sequence_) sequence_->Kill();
    MG3::PostDestroyEffect(Owner().Position());
    if (prey) ObjectPool::Recycle(*prey);
}
