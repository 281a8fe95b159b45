/*
 * Turns camera requests into posted events; `HoldOn` locks the camera before it posts the pan
 * through `PanTo`.
 */
#include "farm/world/CameraCue.h"

#include "framework/events/EventDispatcherExtension.h"
#include "framework/events/Messages.h"

void CameraCue::PanTo(Vec2 position, Action onArrived) {
    PostEvent(EventID::OnClickObject, MessageObject{.pos = position, .callBack = std::move(onArrived)});
}

void CameraCue::HoldOn(Vec2 position) {
    PostEvent(EventID::OnLockCamera, true);
    PanTo(position);
}
