/// A UI area that passes the pointer's gesture on, in screen pixels.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

class TouchPanelEventScript : public Component, public PointerHandler {
public:
    // Of every panel. A drag counts as begun with the press.
    static inline Signal<Vec2> OnPointerDownHandle;
    static inline Signal<Vec2> OnDragBeginHandle;
    static inline Signal<Vec2> OnDragHandle;
    static inline Signal<Vec2> OnDragEndHandle;

    /// Of this panel alone, for its builder to wire.
    struct {
        Signal<> pointerDown, beginDrag, drag, endDrag, pointerUp;
    } triggers;

    void OnPointerDown(const PointerEvent& event) override {
        isDragging_ = false;
        OnPointerDownHandle(event.position);
        OnDragBeginHandle(event.position);
        triggers.pointerDown();
    }
    void OnDragBegin(const PointerEvent&) override {
        isDragging_ = true;
        triggers.beginDrag();
    }
    void OnDrag(const PointerEvent& event) override {
        OnDragHandle(event.position);
        triggers.drag();
    }
    void OnPointerUp(const PointerEvent& event) override {
        OnDragEndHandle(event.position);
        triggers.pointerUp();
        if (isDragging_) triggers.endDrag();
    }

private:
    bool isDragging_ = false;
};
