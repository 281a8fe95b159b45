/// Copies a picture kept in a target texture to the window as it stands, byte for byte, where the renderer draws with
/// OpenGL. A drawn quad, which is all that SDL offers, has a driver without a graphics card fetch and convert every
/// pixel in its shader; a blit between frame buffers of one layout and size is a plain copy of memory there.
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

class WindowCopy {
public:
    /// Whether the renderer can copy this way; otherwise `Copy` declines and the caller draws the texture.
    explicit WindowCopy(SDL_Renderer* renderer);
    WindowCopy(const WindowCopy&) = delete;
    WindowCopy& operator=(const WindowCopy&) = delete;
    ~WindowCopy();

    /// Takes a target texture just made, before anything is drawn in it, and lays out its pixels as a window's are
    /// on common displays, blue first: a driver copies between frame buffers as bytes only when their layouts match.
    void Adopt(SDL_Texture* texture);
    /// Copies the whole of the texture adopted last over the window, which must be its size and the renderer's target.
    /// Answers false, having done nothing, when it cannot.
    bool Copy(SDL_Texture* texture);

private:
    struct Calls;

    SDL_Renderer* renderer_;
    std::unique_ptr<Calls> calls_;
    SDL_Texture* adopted_ = nullptr;
    unsigned frameBuffer_ = 0;
};
