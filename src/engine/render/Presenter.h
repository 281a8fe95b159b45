/// Shows draw lists in a window, and keeps on the graphics card a copy of each living texture that they have used.
/// The last picture stays there too, and each new one repaints only what changed in it.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/base/Handle.h"
#include "engine/render/DrawList.h"
#include "engine/render/Repainter.h"
#include "engine/render/WindowCopy.h"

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
    /// Call when the device lost what was drawn into textures: the next picture is painted whole.
    void ForgetPicture() { isKeptCurrent_ = false; }
    /// Call when the window lost what it showed, as when it was uncovered: the next picture is shown even if nothing
    /// in it changed.
    void ShowAgain() { isShownCurrent_ = false; }

    /// What the last picture repainted: its regions' share of the screen, and the draw calls of the repaint. A
    /// picture in which nothing changed is not shown again, and costs none.
    struct Repaint {
        double share = 0;
        int drawCalls = 0;
    };
    Repaint LastRepaint() const { return lastRepaint_; }
    /// Off, every picture is painted whole and straight into the window, as a measure for the repaint.
    void SetRepaintingChangesOnly(bool isOn) { repainter_.isOn = isOn; }
    /// The kept picture, read back from the graphics card: what the window shows of the last picture, at the size of
    /// the list. Empty when that picture went straight to the window. It stalls the card, so it is for tests and tools.
    Bitmap ReadKeptPicture();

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

    /// Fills the regions with the list's background, and draws the list over them.
    void Draw(const DrawList& list, std::span<const Box> regions, bool isWhole, Vec2i targetSize);
    SDL_Texture* Uploaded(const Texture& texture);
    /// The texture that keeps the picture, if the renderer can draw into one.
    SDL_Texture* KeptPicture(Vec2i size, Vec2i output);
    /// Shows the kept picture, stretched over the window.
    void ShowKept(SDL_Texture* kept, Vec2i size, Vec2i output);

    std::unique_ptr<SDL_Renderer, Release> renderer_;
    std::unordered_map<const Texture*, Upload> uploads_;
    std::unique_ptr<WindowCopy> windowCopy_;
    DeviceTexture kept_;
    Vec2i keptSize_;
    Repainter repainter_;
    /// Whether the kept texture holds the last picture that the repainter planned.
    bool isKeptCurrent_ = false;
    /// Whether the window shows the kept picture as it stands.
    bool isShownCurrent_ = false;
    bool lastWasWhole_ = false;
    Repaint lastRepaint_;
    bool verticalSync_ = false;
};
