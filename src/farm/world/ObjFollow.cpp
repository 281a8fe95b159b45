#include "farm/world/ObjFollow.h"

#include "data/Tutorial.h"
#include "data/tables/ProductAsset.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "framework/helpers/Util.h"
#include "framework/pool/ObjectPool.h"

ObjFollow* ObjFollow::Of(const Collider& contact, ObjectMouseDown kind) {
    ObjFollow* icon = contact.Owner().Find<ObjFollow>();
    return icon && icon->IsLive() && icon->type == kind ? icon : nullptr;
}

ObjFollow* ObjFollow::ActingOn(const Object& target, const Collider& contact, ObjectMouseDown kind) {
    ObjFollow* icon = Of(contact, kind);
    return icon && icon->Reaches(target) ? icon : nullptr;
}

bool ObjFollow::Reaches(const Object& target) const { return isTrigger || Util::objClick.Get() == &target; }

void ObjFollow::FillData(ProductData* product, ObjectMouseDown kind, Sprite sprite) {
    type = kind;
    isTrigger = false;
    productData = product;
    spIcon->sprite = product ? product->icon : std::move(sprite);
    spIcon->Owner().SetLocalRotation(0);
}

void ObjFollow::Drop() {
    if (!IsLive()) return;
    if (type == ObjectMouseDown::Factory) PostEvent(EventID::OnThaTayFactory, productData);
    PostEvent(EventID::OnLockCamera, false);
    ObjectPool::Recycle(*this);
}

void ObjFollow::Enabled() {
    PostEvent(EventID::OnLockCamera, true);
    Listen(EventID::OnLevelUp, &ObjFollow::OnLevelUpHandle);
}

void ObjFollow::Update() {
    Lean(PointerInWorld() - Owner().Position());
    // Through every place that the pointer was reported at: a quick turn within one frame is followed, not cut across.
    Collider& touch = Owner().Get<Collider>();
    for (const Vec2& place : PointerPathInWorld()) {
        Physics::Sweep(touch, place);
        // Whatever it met on the way may have ended the drag.
        if (!IsLive()) return;
    }
    if (Input::PointerHeld()) return;
    Drop();
    ReportToTutorial();
}

// The picture swings behind the finger like something that is carried.
void ObjFollow::Lean(Vec2 motion) {
    constexpr float DegreesPerSpeed = 3;
    constexpr float MostLean = 30;
    constexpr float Stiffness = 14;
    if (Time::Delta() <= 0) return;
    const float lean = std::clamp(-motion.x / Time::Delta() * DegreesPerSpeed, -MostLean, MostLean);
    Object& picture = spIcon->Owner();
    picture.SetLocalRotation(Lerp(picture.LocalRotation(), lean, Clamp01(Stiffness * Time::Delta())));
}

// A drag that achieved nothing goes back to the tap before it.
void ObjFollow::ReportToTutorial() const {
    using enum TutorialStep;
    if (isTrigger) {
        Tutorial::Advance(SowAndHarvest, 5, 6);
        Tutorial::Advance(SowAndHarvest, 2, 3);
        Tutorial::Advance(BakeBread, 2, 3);
    } else {
        for (const int subStep : {4, 5}) Tutorial::Advance(SowAndHarvest, subStep, 3);
        for (const int subStep : {1, 2}) Tutorial::Advance(SowAndHarvest, subStep, 0);
    }
}
