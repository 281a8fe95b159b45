/*
 * Answers one press on a handle: it shows an object, turns colliders off and then announces the
 * press, by key or by kind.
 */
#include "minigames/farmrescue/MG3_MouseDownHandle.h"

#include "engine/physics/Collider.h"
#include "minigames/farmrescue/MG3.h"

namespace {

constexpr float FailSeconds = 2.5f;

}  // namespace

void MG3_MouseDownHandle::PointerDown() {
    if (objHandle) objHandle->SetActive(true);
    for (Collider* box : boxs) {
        if (box) box->SetEnabled(false);
    }
    if (mG3_Mouse == MG3_MouseHandle::Raft) {
        MG3::PostKey(nameHandle);
    } else if (mG3_Mouse == MG3_MouseHandle::Fail) {
        // The key waits 2.5 seconds here, while a raft handle sends it within the press.
        CallAfter(FailSeconds, &MG3_MouseDownHandle::DelayContiniueMove);
    } else {
        PostEvent(EventID::OnMouseDownHandle, mG3_Mouse);
    }
}

void MG3_MouseDownHandle::DelayContiniueMove() { MG3::PostKey(nameHandle); }
