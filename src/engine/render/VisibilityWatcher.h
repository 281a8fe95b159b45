/// Tells when its object's renderer comes into the main camera's view and when it leaves, whether or not anything is
/// being drawn.
#pragma once

#include "engine/render/Renderer.h"

class VisibilityWatcher : public Component {
public:
    Signal<> becameVisible;
    Signal<> becameInvisible;

    bool IsVisible() const { return isVisible_; }

private:
    void Enabled() override { renderer_ = Owner().Find<Renderer>(); }
    void Disabled() override { SetVisible(false); }
    void AfterFrame() override;
    void SetVisible(bool isVisible);

    Handle<Renderer> renderer_;
    bool isVisible_ = false;
};
