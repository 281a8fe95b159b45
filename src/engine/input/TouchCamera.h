/// Lets the player pan the camera on its object with one finger, with inertia, and zoom it with two or the wheel.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Camera;

class TouchCamera : public Component {
public:
    // The three switches hold for every touch camera and across scene loads.
    /// The player may not move or zoom the camera.
    static inline bool LockCam = false;
    /// The game is zooming in.
    static inline bool isZoomCam = false;
    /// An object is being moved: the camera works despite the other two switches.
    static inline bool isMoveObject = false;

    /// The view never leaves this part of the world.
    Box bounds{Vec2{-100}, Vec2{100}};
    float minSize = 3;
    float maxSize = 8;

    /// A finger has begun to drag the view.
    Signal<> grabbed;

    /// The present gesture belongs to something else, such as a dragged object: it will not pan.
    static void YieldGesture() { isGestureYielded_ = true; }
    /// The present gesture pans or pinches. The ground then stays under the finger, so in the world it looks like a
    /// finger at rest.
    static bool IsDragging() { return isDragging_; }

    /// Where the camera eases to.
    void SetTarget(Vec2 position);
    void JumpTo(Vec2 position);
    /// Zooms at once, as if the player had.
    void SetSize(float size);
    /// The nearest position at which the view stays inside the bounds.
    Vec2 Clamped(Vec2 position) const;

private:
    void Created() override;
    void AfterFrame() override;
    void Zoom();
    void Drag();
    void Glide();

    static inline bool isGestureYielded_ = false;
    static inline bool isDragging_ = false;

    Handle<Camera> camera_;
    Vec2 target_;
    Vec2 velocity_;
    float targetSize_ = 0;
    Vec2 zoomCentre_;  // On the screen.
};
