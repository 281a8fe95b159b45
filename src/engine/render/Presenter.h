/// Shows draw lists in a window, and keeps on the graphics card a copy of each living texture that they have used.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/base/Handle.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

class Presenter {
public:
    /// The window must outlive the presenter. Throws when nothing can draw in it.
    explicit Presenter(SDL_Window* window);

    /// Stretches the picture over the window, at the `Screen`'s resolution scale and with its vertical sync.
    void Present(const DrawList& list);
    /// Call when the graphics device was reset and has lost them.
    void DropTextures();

private:
    struct Release {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };
    using DeviceTexture = std::unique_ptr<SDL_Texture, Release>;
    struct Upload {
        DeviceTexture texture;
        Handle<const Texture> source;
        std::size_t patchCount = 0;
    };

    void Draw(const DrawList& list, Vec2i targetSize);
    SDL_Texture* Uploaded(const Texture& texture);
    SDL_Texture* ReducedTarget(Vec2i size);

    std::unique_ptr<SDL_Renderer, Release> renderer_;
    std::unordered_map<const Texture*, Upload> uploads_;
    DeviceTexture reduced_;
    Vec2i reducedSize_;
    bool verticalSync_ = false;
};
