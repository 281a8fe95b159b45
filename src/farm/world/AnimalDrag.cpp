#include "farm/world/AnimalDrag.h"

#include "data/Tutorial.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

void AnimalDrag::TriggerBegin(Collider& other) {
    const AnimalHome* home = other.Owner().Find<AnimalHome>();
    if (home && home->Houses(*this)) cageController_ = other.Owner();
}

void AnimalDrag::TriggerStay(Collider& other) {
    if (!cageController_ || other.Contains(Owner().Position())) TriggerBegin(other);
}

void AnimalDrag::TriggerEnd(Collider& other) {
    if (cageController_.Get() == &other.Owner()) cageController_ = nullptr;
}

void AnimalDrag::Update() {
    // A sweep of no length: the pen under the finger counts at once, and those that were passed over do not.
    Owner().SetPosition(PointerInWorld());
    Physics::Sweep(Owner().Get<Collider>(), Owner().Position());
    if (Input::PointerHeld()) return;

    PostEvent(EventID::OnLockCamera, false);
    if (cageController_) {
        cageController_->Get<AnimalHome>().AddCage(*this);
    } else {
        Tutorial::Advance(TutorialStep::BuyChicken, 3, 0);
    }
    Owner().Destroy();
}
