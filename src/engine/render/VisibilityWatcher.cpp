/*
 * Each watcher joins a shared list while enabled, and once a frame a single pass compares the
 * renderers on it with the main camera's view. Signals are sent only when the answer changes.
 */
#include "engine/render/VisibilityWatcher.h"

#include "engine/render/Camera.h"

void VisibilityWatcher::LookAll() {
    const Camera* camera = Camera::Main();
    const Box view = camera ? camera->View() : Box{};
    const std::vector<Handle<VisibilityWatcher>>& watchers = VisibilityWatchers::Get().live;
    // A signal may switch watchers on or off: those added now are looked at in the next frame.
    for (std::size_t index = 0, count = watchers.size(); index < count && index < watchers.size(); ++index) {
        VisibilityWatcher* watcher = watchers[index];
        if (!watcher || !watcher->IsLive()) continue;
        const Renderer* renderer = watcher->renderer_;
        // Without a main camera or a live renderer the answer is false, so a visible watcher then
        // reports that it left.
        watcher->SetVisible(camera && renderer && renderer->IsLive() && camera->Sees(watcher->Owner()) &&
                            renderer->Bounds().Overlaps(view));
    }
}

void VisibilityWatcher::Enabled() {
    renderer_ = Owner().Find<Renderer>();
    VisibilityWatchers::Get().live.emplace_back(this);
}

void VisibilityWatcher::Disabled() {
    std::erase_if(VisibilityWatchers::Get().live,
                  [this](const Handle<VisibilityWatcher>& watcher) { return watcher.Get() == this; });
    SetVisible(false);
}

void VisibilityWatcher::SetVisible(bool isVisible) {
    // The flag is set before the signal goes out, so a listener that asks `IsVisible` gets the new
    // answer.
    if (isVisible == isVisible_) return;
    isVisible_ = isVisible;
    (isVisible ? becameVisible : becameInvisible)();
}
