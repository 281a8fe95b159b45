/*
 * Gives a press to one collider and keeps the drags and the release that follow with it, wherever
 * the pointer goes. `pressed_` carries that collider from frame to frame until the release clears
 * it.
 */
#include "engine/input/WorldPointer.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

Collider* WorldPointer::TakerAt(Vec2 worldPoint) {
    Collider* first = favoured ? favoured->FindBelow<Collider>() : nullptr;
    const bool isFirstHit = first && first->IsLive() && first->takesPointer && first->Contains(worldPoint);
    return isFirstHit ? first : Physics::Pick(worldPoint);
}

void WorldPointer::Dispatch() {
    const auto tell = [this](void (Component::*call)()) {
        pressed_->Owner().Notify([call](Component& component) { (component.*call)(); });
    };

    if (Input::PointerPressed()) {
        pressed_ = Camera::Main() ? TakerAt(PointerInWorld()) : nullptr;
        isInside_ = true;
        if (pressed_) tell(&Component::PointerDown);
    } else if (pressed_ && Input::PointerHeld()) {
        // Coming back inside sets `isInside_` again without a call, so a second departure gives a
        // second `PointerExit`.
        const bool wasInside = std::exchange(isInside_, pressed_->Contains(PointerInWorld()));
        if (wasInside && !isInside_) tell(&Component::PointerExit);
        tell(&Component::PointerDrag);
    } else if (pressed_) {
        tell(&Component::PointerUp);
        pressed_ = nullptr;
    }
}
