/// Knows the live renderers, and turns what a camera sees of them into a draw list or a picture.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Service.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpritePages.h"

class Camera;

class Graphics : public Service<Graphics> {
public:
    using Output = std::function<void(const DrawList&)>;

    /// Each frame's picture goes to `presenter`. Without one (headless, or minimised) a frame paints nothing.
    static void SetPresenter(Output presenter) { Get().presenter_ = std::move(presenter); }

    /// What the camera sees, at the screen's size; black without a camera. The list lasts until the next painting.
    static const DrawList& Paint(const Camera* camera);
    /// What the screen would show now. Needs no window.
    static Bitmap CaptureScreen();
    /// The camera's view at another size; its height in the world stays the same.
    static Bitmap RenderCamera(const Camera& camera, Vec2i size, bool transparentBackground = false);
    /// Of the last painting.
    static DrawStats Stats() { return Get().list_.Stats(); }

    /// The drawing step of the frame, for the engine.
    void Present();

private:
    friend class Renderer;

    struct Entry {
        DrawOrder order;
        std::uint64_t serial;
        Renderer* renderer;
    };

    void Register(Renderer& renderer);
    void Unregister(Renderer& renderer);
    void PaintView(const Camera& camera, Vec2i size, Color background);
    void CollectVisible(const Camera& camera, const Box& view);

    Output presenter_;
    std::vector<Renderer*> renderers_;
    std::vector<Entry> visible_;
    std::uint64_t lastSerial_ = 0;
    SpritePages pages_;
    DrawList list_;
};
