/// Tells when its object's renderer comes into the main camera's view and when it leaves, whether or not anything is
/// being drawn.
#pragma once

#include "engine/base/Service.h"
#include "engine/render/Renderer.h"

class VisibilityWatcher : public Component {
public:
    Signal<> becameVisible;
    Signal<> becameInvisible;

    bool IsVisible() const { return isVisible_; }

    /// The engine calls this once the animators are posed, so that every watcher sees the camera and the objects
    /// where the frame leaves them, and the view is worked out once for all.
    static void LookAll();

private:
    void Enabled() override;
    void Disabled() override;
    void SetVisible(bool isVisible);

    Handle<Renderer> renderer_;
    bool isVisible_ = false;
};

/// The watchers that are switched on, in the order in which they were.
struct VisibilityWatchers : Service<VisibilityWatchers> {
    std::vector<Handle<VisibilityWatcher>> live;
};
