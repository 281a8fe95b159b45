/// How a component hears the pointer on the UI. A press goes to all the live handlers of one object: the nearest, from
/// the widget that was hit upwards, that has any. The rest of the gesture follows the press.
#pragma once

#include "engine/base/Math.h"

/// In screen pixels; `Canvas::ScaleFactor` turns them into UI units.
struct PointerEvent {
    Vec2 position;
    /// The movement since the last drag call, or for the first one since the press.
    Vec2 delta;
    Vec2 pressPosition;
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Once the pointer has moved further than a tap would, just before the first `OnDrag`.
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    /// In each frame in which the pointer moves.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// On release, or when a handler further up claims the drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, for a release on the pressed object when nobody claimed a drag.
    virtual void OnClick(const PointerEvent& /*event*/) {}

    /// Asked as a drag begins, from the pressed object upwards. The first to say yes gets the rest of the gesture.
    virtual bool ClaimsDrag(const PointerEvent& /*event*/) const { return false; }

protected:
    ~PointerHandler() = default;
};
