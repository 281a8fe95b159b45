/*
 * Opens a stop by disabling its collider when an event concerns it. Keys are matched against the
 * name of the object and turns concern the left and right stops, while OnContiniueMove opens it
 * whatever its name.
 */
#include "minigames/farmrescue/MG3_StopHandle.h"

#include "engine/physics/Collider.h"
#include "framework/events/Messages.h"
#include "minigames/farmrescue/MG3.h"

using namespace MG3::Names;

void MG3_StopHandle::Enabled() {
    Listen(EventID::OnCompleteKeyHandle, &MG3_StopHandle::OnCompleteKeyHandle);
    Listen(EventID::OnCompleteRotate, &MG3_StopHandle::OnCompleteRotateHandle);
    Listen(EventID::OnContiniueMove, &MG3_StopHandle::Open);
}

void MG3_StopHandle::OnCompleteKeyHandle(const MessagerKeyHandle& key) {
    const std::string& name = Owner().name;
    const std::string& called = key.nameObjectAction;
    if (called == name) {
        // A key without a target clears the detour, and the hero then keeps to its list.
        nextPosMove = key.posPlayerMoveTo;
        Open();
        if (name == Landing) Owner().Child(0).SetActive(true);  // The raft that the hero leaves behind.
    } else if ((called == AnimalDone && name == AnimalDoneStop) || (called == Animal && name == AnimalStop)) {
        Open();
    }
}

void MG3_StopHandle::OnCompleteRotateHandle(RotateDirection direction) {
    // The right stop closes again when the object is turned away from right; no turn closes the
    // left one once it is open.
    if (Owner().name == RightStop) box->SetEnabled(direction != RotateDirection::right);
    if (Owner().name == LeftStop && direction == RotateDirection::left) Open();
}

void MG3_StopHandle::Open() { box->SetEnabled(false); }
