#include "engine/render/Graphics.h"

// Renderer's two calls live here because they are the other half of the registry.
void Renderer::Enabled() { Graphics::Get().Register(*this); }

void Renderer::Disabled() { Graphics::Get().Unregister(*this); }

void Graphics::Register(Renderer& renderer) {
    if (renderer.serial_ == 0) renderer.serial_ = ++lastSerial_;
    renderer.slot_ = renderers_.size();
    renderers_.push_back(&renderer);
}

void Graphics::Unregister(Renderer& renderer) {
    if (renderer.slot_ >= renderers_.size() || renderers_[renderer.slot_] != &renderer) return;
    renderers_[renderer.slot_] = renderers_.back();
    renderers_.back()->slot_ = renderer.slot_;
    renderers_.pop_back();
}
