/// Routes the primary pointer to the widgets, and keeps canvases and layouts up to date.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Service.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"

class Ui : public Service<Ui> {
public:
    /// Whether a widget stops the pointer. The answer holds for the whole frame, even if a click closes the panel. It
    /// is kept from frame to frame until the pointer, the camera or a widget changes.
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
    struct CanvasState {
        LifeId canvas;
        bool isShown;
        DrawOrder order;

        bool operator==(const CanvasState&) const = default;
    };
    /// All that a hit depends on besides the widgets' own rectangles, settings and lives, whose changes are counted.
    struct HitContext {
        Vec2 pointer;
        LifeId camera;
        std::uint32_t layerMask = 0;
        std::uint64_t widgetChanges = 0;
        std::vector<CanvasState> canvases;

        bool operator==(const HitContext&) const = default;
    };

    /// Fills `context` in, keeping the memory that it has.
    static void ReadContext(HitContext& context);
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

    std::optional<Hit> hover_;  // Checked at the first need in each frame, and then kept for the rest of it.
    HitContext hoverContext_;
    HitContext contextNow_;
    bool isHoverKept_ = false;  // Whether `hover_` answers for `hoverContext_`.
    bool isHoverChecked_ = false;
    Gesture gesture_;
    bool hasPress_ = false;
};
