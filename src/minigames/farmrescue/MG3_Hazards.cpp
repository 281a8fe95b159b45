/*
 * Waits for keys, handles and contacts, and answers with physics, delays and new events. A trap or
 * a stone can post a key of its own, which is how one piece sets off the next. Stones and the cage
 * fall by having their body's simulation switched on.
 */
#include "minigames/farmrescue/MG3_Hazards.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/events/Messages.h"
#include "framework/pool/ObjectPool.h"
#include "minigames/farmrescue/MG3.h"

namespace {

constexpr float TrapSeconds = 2;
constexpr float DrillSeconds = 3.5f;

}  // namespace

// ---- MG3_Trap

void MG3_Trap::Enabled() {
    Listen(EventID::OnCompleteKeyHandle, &MG3_Trap::OnCompleteKeyHandle);
    Listen(EventID::OnMouseDownHandle, &MG3_Trap::OnMouseDownHandle);
}

void MG3_Trap::OnMouseDownHandle(MG3_MouseHandle kind) {
    if (kind != mouseHandle) return;
    if (anim) anim->SetEnabled(true);
    // A trap without a box ends here: it posts no key and is not recycled.
    if (!box) return;
    // The collider goes at once, while the key follows two seconds later.
    box->SetEnabled(false);
    CallAfter(TrapSeconds, &MG3_Trap::DelayHandle);
}

void MG3_Trap::OnCompleteKeyHandle(const MessagerKeyHandle& key) {
    if (anim && key.nameObjectAction == MG3::Names::AnimalFollow) anim->SetTrigger("idle");
}

void MG3_Trap::DelayHandle() {
    MG3::PostKey(stopHandle);
    if (isDestroy) ObjectPool::Recycle(*this);
}

// ---- MG3_Stone

void MG3_Stone::Enabled() { Listen(EventID::OnCompleteKeyHandle, &MG3_Stone::OnCompleteKeyHandle); }

void MG3_Stone::OnCompleteKeyHandle(const MessagerKeyHandle& key) {
    // An ordinary stone is released by whatever key comes; "MaxMa" ignores them all but a key
    // called "MaxMa".
    const bool isReleased = Owner().name != MG3::Names::HangingStone || key.nameObjectAction == Owner().name;
    if (rg && isReleased) rg->isSimulated = true;
}

void MG3_Stone::TriggerBegin(Collider& other) {
    // The drill needs 3.5 seconds of grinding, counted from first contact, before the stone
    // breaks.
    if (other.Is(MG3::Tags::Drill)) CallAfter(DrillSeconds, &MG3_Stone::Delay);
}

void MG3_Stone::TriggerStay(Collider& other) {
    if (!other.Is(MG3::Tags::Enemy)) return;
    ObjectPool::Recycle(other);
    Shatter();
    MG3::PostKey(nameObjectAction);
}

void MG3_Stone::Delay() {
    PostEvent(EventID::OnContiniueMove);
    Shatter();
}

void MG3_Stone::Shatter() {
    MG3::PostDestroyEffect(Owner().Position());
    ObjectPool::Recycle(*this);
}

// ---- MG3_Cage

void MG3_Cage::Enabled() {
    Listen(EventID::OnCompleteKeyHandle, &MG3_Cage::Drop);
    Listen(EventID::OnGameLost, &MG3_Cage::Freeze);
}

void MG3_Cage::Drop() {
    // Freeze empties rg when the level is lost, so a key that arrives later leaves the cage
    // hanging.
    if (rg) rg->isSimulated = true;
}

void MG3_Cage::TriggerStay(Collider& other) {
    if (!other.Is(MG3::Tags::Enemy)) return;
    Object& foe = other.Owner();
    // This repeats while they touch, so the parent is changed just once; resetting the local
    // position then holds the foe at the cage's origin as it falls.
    if (foe.Parent() != &Owner()) foe.SetParent(&Owner());
    foe.SetLocalPosition({});
}
