/*
 * Slides a pressed pin away, then passes its action on, tells the host and lets the door check its
 * pins. The pin is recycled last, since the steps before it still use its fields.
 */
#include "minigames/rescue/MNG2_Key.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "framework/pool/ObjectPool.h"
#include "minigames/MiniGameHost.h"

namespace {

constexpr Vec2 DoorRise{0, 3};
constexpr float DoorSeconds = 0.5f;

}  // namespace

void MNG2_Key::PointerDown() {
    if (enable || Ui::IsPointerOver()) return;
    // Set at the press, so a second press during the slide is ignored and the door already counts
    // this pin.
    enable = true;
    Tweens::MoveLocal(Owner(), doMove, SlideSeconds).OnComplete([this] { FinishSlide(); });
    if (tutorial) tutorial->SetActive(false);
    pulled();
}

void MNG2_Key::FinishSlide() {
    if (eventsNe) eventsNe->Send(nameFunction, fieldFuntion != 0 ? std::optional(fieldFuntion) : std::nullopt);
    MiniGameHost::instance->PressKey();
    if (MNG2_Cua::instance) MNG2_Cua::instance->MoCua();
    for (Object* lock : khoas) {
        if (lock) ObjectPool::Recycle(*lock);
    }
    ObjectPool::Recycle(Owner());
}

void MNG2_Cua::MoCua() {
    const auto isPulled = [](const MNG2_Key* key) { return !key || key->enable; };
    // all_of is true for an empty list, so the separate test keeps a door without pins shut.
    if (isOpen_ || keys.empty() || !std::ranges::all_of(keys, isPulled)) return;
    isOpen_ = true;
    Tweens::Move(Owner(), Owner().Position() + DoorRise, DoorSeconds);
    // The way is clear at once, while the door still rises for half a second.
    Owner().Get<Collider>().Remove();
}
