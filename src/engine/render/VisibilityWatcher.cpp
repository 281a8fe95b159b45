#include "engine/render/VisibilityWatcher.h"

#include "engine/render/Camera.h"

void VisibilityWatcher::AfterFrame() {
    const Camera* camera = Camera::Main();
    SetVisible(camera && renderer_ && renderer_->IsLive() && camera->Sees(Owner()) &&
               renderer_->Bounds().Overlaps(camera->View()));
}

void VisibilityWatcher::SetVisible(bool isVisible) {
    if (isVisible == isVisible_) return;
    isVisible_ = isVisible;
    (isVisible ? becameVisible : becameInvisible)();
}
