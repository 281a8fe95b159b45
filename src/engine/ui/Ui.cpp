/*
 * Turns the pointer's state in each frame into calls on the handlers of one target object, and
 * answers what lies under the pointer. `RoutePointer` drives a gesture from `Press` through `Move`
 * to `Release`, and `Tell` passes each step on to the target. `Hover` caches the hit test, and
 * compares a snapshot of everything that a hit depends on to decide whether the answer of an
 * earlier frame still stands. Pending layouts run before the widgets are tested.
 */
#include "engine/ui/Ui.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {

/// How far the pointer may stray in a tap, as a share of the screen's height.
constexpr float TapSlack = 10.f / 720;

/// The nearest object, from `object` upwards, with a live handler that passes the test.
template <class Test>
Object* FindHandling(Object* object, Test test) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
            if (handler && component->IsLive() && test(*handler)) return object;
        }
    }
    return nullptr;
}

bool IsShown(const Canvas& canvas, const Camera* camera) {
    return canvas.IsLive() && (!camera || camera->Sees(canvas.Owner()));
}

}  // namespace

Object* Ui::HitTest(Vec2 position) {
    Refresh();
    const Vec2 inWorld = UiRect::WorldToScreen().Inverse().Point(position);
    const Camera* camera = Camera::Main();
    const Canvas* front = nullptr;
    Object* hit = nullptr;
    for (const Canvas* canvas : Canvas::All()) {
        // Only a strictly lower order is skipped, so of two canvases with equal order the later
        // one in the list wins if it is hit too.
        if (!IsShown(*canvas, camera) || (front && canvas->Order() < front->Order())) continue;
        if (Object* found = canvas->HitTest(inWorld)) {
            front = canvas;
            hit = found;
        }
    }
    return hit;
}

void Ui::Refresh() {
    for (Canvas* canvas : Canvas::All()) {
        if (canvas->IsLive()) canvas->FollowView();
    }
    UiRect::ResolveLayouts();
}

void Ui::RoutePointer() {
    isHoverChecked_ = false;
    // The frame of the release still counts as a press, so `hasPress_` falls one frame later.
    if (!Input::PointerHeld() && !Input::PointerReleased()) {
        hasPress_ = false;
        return;
    }

    hover_.reset();  // A press, a drag and a release always look afresh.
    Hover();         // Before any handler changes what is there.
    // A target that was switched off in mid-gesture gets no further calls, not even `OnPointerUp`.
    if (gesture_.target && !gesture_.target->IsActiveInScene()) gesture_ = {};
    if (Input::PointerPressed()) {
        Press();
    } else if (gesture_.target) {
        Move();
        if (Input::PointerReleased()) Release();
    }
}

void Ui::ReadContext(HitContext& context) {
    const Camera* camera = Camera::Main();
    context.pointer = UiRect::WorldToScreen().Inverse().Point(Input::Pointer());
    context.camera = camera ? camera->Life() : LifeId{};
    context.layerMask = camera ? camera->layerMask : 0;
    context.widgetChanges = SceneNode::WatchedChanges();
    context.canvases.clear();
    for (const Canvas* canvas : Canvas::All()) {
        context.canvases.push_back({canvas->Life(), IsShown(*canvas, camera), canvas->Order()});
    }
}

const Ui::Hit& Ui::Hover() {
    // The flag is set by the same expression that reads it, so later calls in the frame return
    // here. After a reset of `hover_` the test runs again regardless of the flag.
    if (std::exchange(isHoverChecked_, true) && hover_) return *hover_;
    Refresh();  // Layouts that are due may move what is there.
    ReadContext(contextNow_);
    if (!hover_ || !isHoverKept_ || contextNow_ != hoverContext_) {
        Object* object = HitTest(Input::Pointer());
        // `isOver` is stored apart from the handle, so that it keeps its value if the object goes
        // away later in the frame.
        hover_ = {object, object != nullptr};
        // Swapping rather than copying lets both snapshots keep the memory of their canvas lists.
        std::swap(hoverContext_, contextNow_);
        // A test that settled a layout on its way may have seen the scene half changed: the next one looks again.
        ReadContext(contextNow_);
        isHoverKept_ = contextNow_ == hoverContext_;
    }
    return *hover_;
}

void Ui::Press() {
    hasPress_ = Hover().isOver;
    // The widget that was hit need not handle anything itself: a label on a button leads up to the
    // button. If an `AlphaGroup` refuses input for the handler found, the gesture has no target,
    // and the search does not go on to handlers further up.
    Object* target = FindHandling(Hover().object, [](const PointerHandler&) { return true; });
    gesture_ = {.hit = Hover().object,
                .target = target && AlphaGroup::AllowsInput(*target) ? target : nullptr,
                .event = {.position = Input::Pointer(), .pressPosition = Input::Pointer()}};
    Tell(&PointerHandler::OnPointerDown);
}

void Ui::Move() {
    PointerEvent& event = gesture_.event;
    const Vec2 last = std::exchange(event.position, Input::Pointer());
    // Until the drag begins, the delta is measured from the press, so slow movement adds up. The
    // first `OnDrag` therefore carries the whole way from the press, and later ones only the step
    // since the last frame.
    event.delta = event.position - (gesture_.isDragging ? last : event.pressPosition);
    // With a `max.y` of 1440 the pointer may stray 1440 * 10 / 720 = 20 before the tap becomes a
    // drag.
    if (!gesture_.isDragging && Length(event.delta) > TapSlack * Screen::Bounds().max.y) BeginDrag();
    if (gesture_.isDragging && event.delta != Vec2{}) Tell(&PointerHandler::OnDrag);
}

void Ui::BeginDrag() {
    gesture_.isDragging = true;
    const auto claims = [this](const PointerHandler& handler) { return handler.ClaimsDrag(gesture_.event); };
    if (Object* claimant = FindHandling(gesture_.target, claims)) {
        // The old target is let go with `OnPointerUp` before the claimant takes over, or it would
        // stay pressed.
        if (claimant != gesture_.target) Tell(&PointerHandler::OnPointerUp);
        gesture_.target = claimant;
        gesture_.isClaimed = true;
    }
    Tell(&PointerHandler::OnDragBegin);
}

void Ui::Release() {
    // Decided before `OnPointerUp`, whose handlers may move or close what is under the pointer. A
    // claimed drag is never a click, but an unclaimed one is if it ends on the target.
    const bool isClick = !gesture_.isClaimed && IsReleasedOnTarget();
    Tell(&PointerHandler::OnPointerUp);
    if (isClick) Tell(&PointerHandler::OnClick);
    gesture_ = {};
}

bool Ui::IsReleasedOnTarget() {
    if (Hover().object && Hover().object->IsWithin(*gesture_.target)) return true;
    // A button that shrinks under the press may slip from under a pointer that never moved.
    return !gesture_.isDragging && gesture_.hit && !gesture_.hit->Get<UiRect>().ScreenBox().Contains(Input::Pointer());
}

void Ui::Tell(void (PointerHandler::*call)(const PointerEvent&)) {
    if (!gesture_.target) return;
    gesture_.target->Notify([this, call](Component& component) {
        if (auto* handler = dynamic_cast<PointerHandler*>(&component)) (handler->*call)(gesture_.event);
    });
}
