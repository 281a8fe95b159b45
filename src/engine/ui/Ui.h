/// Routes the primary pointer to the widgets, and keeps canvases and layouts up to date.
#pragma once

#include <optional>

#include "engine/base/Service.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"

class Ui : public Service<Ui> {
public:
    /// Whether a widget stops the pointer. The answer holds for the whole frame, even if a click closes the panel.
    static bool IsPointerOver() { return Get().Hover().isOver; }
    /// The object of that widget.
    static Object* UnderPointer() { return Get().Hover().object; }
    /// Whether the press under way, or released in this frame, began on a widget.
    static bool HasPress() { return Get().hasPress_; }
    /// The object of the front-most widget that stops a pointer at this screen position.
    static Object* HitTest(Vec2 position);

    // ---- The frame, for the engine

    void RoutePointer();
    /// Brings the canvases in line with their cameras, and runs the layouts whose input has changed.
    static void Refresh();

private:
    struct Hit {
        Handle<Object> object;
        bool isOver;
    };
    struct Gesture {
        Handle<Object> hit;
        /// The object whose handlers get the calls.
        Handle<Object> target;
        PointerEvent event;
        bool isDragging = false;
        bool isClaimed = false;
    };

    const Hit& Hover();
    void Press();
    void Move();
    void BeginDrag();
    void Release();
    bool IsReleasedOnTarget();
    void Tell(void (PointerHandler::*call)(const PointerEvent&));

    std::optional<Hit> hover_;  // Found at the first need in each frame.
    Gesture gesture_;
    bool hasPress_ = false;
};
