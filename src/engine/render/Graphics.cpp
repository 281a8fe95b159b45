/*
 * Keeps the registry of enabled renderers and paints those that a camera sees. PaintView resets
 * the draw list, collects and sorts the visible renderers and lets each draw through a Painter;
 * the screen, captures and other sizes all take this path. They share one list, so each painting
 * replaces the one before.
 */
#include "engine/render/Graphics.h"

#include <tuple>

#include "engine/base/ChangeStamp.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Rasteriser.h"

// Renderer's two calls live here because they are the other half of the registry.
void Renderer::Enabled() { Graphics::Get().Register(*this); }

// Keeps the bounds together with the stamp of the place they were measured at, and a fresh stamp
// marks them as new.
void Renderer::Measure() const {
    keptBounds_ = MeasureBounds();
    keptPlace_ = Owner().PlaceStamp();
    boundsStamp_ = ChangeStamp::Next();
}

void Renderer::Disabled() { Graphics::Get().Unregister(*this); }

void Graphics::Register(Renderer& renderer) {
    // A serial is given once and survives disabling, so a renderer that is switched off and on
    // keeps its turn among equals. 0 means none yet.
    if (renderer.serial_ == 0) renderer.serial_ = ++lastSerial_;
    renderer.slot_ = renderers_.size();
    renderers_.push_back(&renderer);
}

void Graphics::Unregister(Renderer& renderer) {
    // The slot must hold this very renderer, so one that is not registered is ignored.
    if (renderer.slot_ >= renderers_.size() || renderers_[renderer.slot_] != &renderer) return;
    // The last renderer fills the gap, which avoids shifting the rest. This disturbs the
    // registry's order, but CollectVisible sorts what it takes from it.
    renderers_[renderer.slot_] = renderers_.back();
    renderers_.back()->slot_ = renderer.slot_;
    renderers_.pop_back();
}

const DrawList& Graphics::Paint(const Camera* camera) {
    Graphics& graphics = Get();
    if (camera) {
        graphics.PaintView(*camera, Screen::Size(), camera->background.WithAlpha(1));
    } else {
        graphics.list_.Reset(Screen::Size(), Color::Black());
    }
    return graphics.list_;
}

Bitmap Graphics::CaptureScreen() { return Rasterise(Paint(Camera::Main())); }

Bitmap Graphics::RenderCamera(const Camera& camera, Vec2i size, bool transparentBackground) {
    Get().PaintView(camera, size, transparentBackground ? Color::Clear() : camera.background.WithAlpha(1));
    return Rasterise(Get().list_);
}

void Graphics::Present() {
    if (presenter_) Guarded([this] { presenter_(Paint(Camera::Main())); });
}

void Graphics::PaintView(const Camera& camera, Vec2i size, Color background) {
    // The painting begins with a reset, so each run builds the whole picture from nothing.
    const auto paint = [&] {
        const Affine view = camera.ToPicture(size);
        list_.Reset(size, background, view);
        Painter painter(list_, pages_, view);
        CollectVisible(camera, painter.View());
        for (const Entry& entry : visible_) {
            // Each renderer is guarded separately, and resetting the painter afterwards keeps its
            // settings from reaching the next one.
            Guarded([&] { entry.renderer->Draw(painter); });
            painter.ResetState();
        }
    };
    pages_.PaintCompactly(paint, Screen::Size());
}

void Graphics::CollectVisible(const Camera& camera, const Box& view) {
    visible_.clear();
    for (Renderer* renderer : renderers_) {
        Guarded([&] {
            if (camera.Sees(renderer->Owner()) && renderer->Bounds().Overlaps(view)) {
                visible_.push_back({renderer->Order(), renderer->serial_, renderer});
            }
        });
    }
    std::ranges::sort(visible_, [](const Entry& a, const Entry& b) {
        // Serials are unique, so renderers of equal order do not swap places from frame to frame,
        // although the sort itself is not stable.
        return std::tie(a.order, a.serial) < std::tie(b.order, b.serial);
    });
}
