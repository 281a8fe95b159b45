/*
 * Shows draw lists in a window through SDL, repainting only what changed where that pays.
 * `Present` asks the repainter for a plan, then either draws straight to the window or brings a
 * kept picture up to date and copies that over. `Draw` replays the batches into the current render
 * target, and `Uploaded` supplies their textures, creating them on first use. Two flags carry over
 * between frames: whether the kept picture matches the latest list, and whether the window shows
 * it.
 */
#include "engine/render/Presenter.h"

#include <SDL.h>

#include <vector>

#include "engine/device/Screen.h"
#include "engine/render/Texture.h"

namespace {

/// The layout of `Pixel`, which every driver takes without converting.
constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_RGBA32;
/// The layout of a window's pixels on common displays, so that the kept picture reaches the window as it is.
constexpr Uint32 KeptFormat = SDL_PIXELFORMAT_ARGB8888;

void Copy(const Texture::Patch& patch, SDL_Texture* texture) {
    const Bitmap pixels = patch.fetch();
    const SDL_Rect area{patch.corner.x, patch.corner.y, pixels.Size().x, pixels.Size().y};
    // The last argument is the length of a row in bytes; the bitmap's rows follow one another
    // without padding.
    SDL_UpdateTexture(texture, &area, &pixels.At(0, 0), area.w * int{sizeof(Pixel)});
}

/// Of a box of whole pixels.
SDL_Rect ToRect(const Box& box) {
    const Vec2i corner(box.min);
    const Vec2i size = Vec2i(box.max) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

void Presenter::Release::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

void Presenter::Release::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Presenter::Presenter(SDL_Window* window) {
    // SDL reads the batching hint when a renderer is created and the scale quality when a texture
    // is, so both are set before either exists.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_.reset(SDL_CreateRenderer(window, -1, 0));
    if (!renderer_) Fail("cannot draw in the window ({}): check the graphics driver", SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    windowCopy_ = std::make_unique<WindowCopy>(renderer_.get());
    repainter_.heldDrift = Repainter::UnseenDrift;
}

void Presenter::DropTextures() {
    uploads_.clear();
    // The window copy lets go of the kept picture before it is destroyed. Resetting the size as
    // well makes `KeptPicture` build a new one, and the cleared flags have it painted whole.
    windowCopy_->Adopt(nullptr);
    kept_.reset();
    keptSize_ = {};
    isKeptCurrent_ = false;
    isShownCurrent_ = false;
}

void Presenter::Present(const DrawList& list) {
    SDL_Renderer* renderer = renderer_.get();
    // Uploads are keyed by the address of their `Texture`. Entries whose source is gone must go
    // before drawing, or a new texture at the same address would find the old upload.
    std::erase_if(uploads_, [](const auto& entry) { return !entry.second.source; });
    if (verticalSync_ != Screen::Get().verticalSync) {
        verticalSync_ = !verticalSync_;
        SDL_RenderSetVSync(renderer, verticalSync_);
    }

    Vec2i output;
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    // The scale is capped at 1: a window of 1920 by 1080 at 0.5 keeps a picture of 960 by 540.
    const Vec2i keptSize = Vec2(output) * Clamp01(Screen::Get().resolutionScale);
    // The regions are whole pixels of the list, which need not be whole pixels of a smaller picture.
    if (keptSize != list.Size()) repainter_.Forget();
    const Repainter::Plan plan = repainter_.Next(list);
    // While picture after picture is painted whole, as in a pan, keeping them would only cost a copy each.
    const bool isWholeAgain = plan.isWhole && (lastWasWhole_ || !repainter_.isOn);
    lastWasWhole_ = plan.isWhole;
    // A reduced picture still goes through the kept one, which is what gets enlarged to the
    // window. The pointer is also null if that texture could not be made, and drawing then goes
    // straight to the window.
    SDL_Texture* kept = isWholeAgain && keptSize == output ? nullptr : KeptPicture(keptSize, output);
    // The window still shows it, and the frames keep their own pace without a present to wait for.
    const bool isUnchanged = !plan.isWhole && plan.regions.empty() && kept && isKeptCurrent_;
    if (isUnchanged && isShownCurrent_ && Screen::Get().targetFrameRate > 0) {
        lastRepaint_ = {0, 0};
        return;
    }
    if (!kept) {
        // The kept picture has missed this list, so the next frame that uses it has to paint it
        // whole.
        isKeptCurrent_ = false;
        isShownCurrent_ = false;
        Draw(list, {}, true, output);
        lastRepaint_ = {1, list.Stats().drawCalls};
    } else {
        SDL_SetRenderTarget(renderer, kept);
        // Regions only describe what changed since the previous list. On a kept picture that
        // missed some lists they would leave old parts standing.
        if (plan.isWhole || !isKeptCurrent_) {
            Draw(*plan.picture, {}, true, keptSize);
            lastRepaint_ = {1, plan.picture->Stats().drawCalls + 1};
        } else {
            Draw(*plan.list, plan.regions, false, keptSize);
            // Besides the batches, one call fills the regions with the background and one copies
            // the picture to the window. Without regions only the copy remains.
            lastRepaint_ = {plan.share, plan.regions.empty() ? 1 : plan.list->Stats().drawCalls + 2};
        }
        isKeptCurrent_ = true;
        SDL_SetRenderTarget(renderer, nullptr);
        ShowKept(kept, keptSize, output);
    }
    SDL_RenderPresent(renderer);
}

// The window must be the render target again by now. The direct copy is tried only at equal sizes;
// otherwise, or if it fails, SDL stretches the picture over the whole window.
void Presenter::ShowKept(SDL_Texture* kept, Vec2i size, Vec2i output) {
    isShownCurrent_ = true;
    if (size == output && windowCopy_->Copy(kept)) return;
    SDL_RenderCopy(renderer_.get(), kept, nullptr, nullptr);
}

void Presenter::Draw(const DrawList& list, std::span<const Box> regions, bool isWhole, Vec2i targetSize) {
    SDL_Renderer* renderer = renderer_.get();
    // SDL applies this scale to vertices, filled rectangles and clips alike, so everything below
    // stays in the list's coordinates. A list 1920 wide on a target 960 wide gets 0.5.
    const Vec2 scale = Vec2(targetSize) / Vec2(list.Size());
    SDL_RenderSetScale(renderer, scale.x, scale.y);
    const Pixel background = Pixel::From(list.Background());
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    if (isWhole) {
        SDL_RenderClear(renderer);
    } else if (!regions.empty()) {
        // The background replaces what was there, as a clear would.
        std::vector<SDL_Rect> rects;
        for (const Box& region : regions) rects.push_back(ToRect(region));
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRects(renderer, rects.data(), static_cast<int>(rects.size()));
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }

    const std::optional<Box>* clip = nullptr;
    for (const Batch& batch : list.Batches()) {
        SDL_Texture* texture = batch.texture ? Uploaded(*batch.texture) : nullptr;
        // A null texture would have SDL paint the shape in flat colour, so a batch whose upload
        // failed is left out.
        if (batch.texture && !texture) continue;
        // The pointer starts out null, so the first batch sets its clip in any case; after that
        // SDL is told only of changes.
        if (!clip || *clip != batch.clip) {
            clip = &batch.clip;
            const SDL_Rect rect = batch.clip ? ToRect(*batch.clip) : SDL_Rect{};
            SDL_RenderSetClipRect(renderer, batch.clip ? &rect : nullptr);
        }
        const Vertex& first = batch.vertices.front();
        constexpr int Stride = sizeof(Vertex);
        // Position, colour and uv are read from the same interleaved vertices, each from its own
        // starting address and with the same stride. A batch must hold at least one vertex.
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                              static_cast<int>(batch.vertices.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int));
    }
    // Clip and scale would outlast this call and distort the copy to the window.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1, 1);
}

// A failed creation leaves its entry in the map without a texture, so the error is logged once and
// not on each draw. After that, only patches later than `patchCount` are copied.
SDL_Texture* Presenter::Uploaded(const Texture& texture) {
    const Vec2i size = texture.Size();
    const auto [entry, isNew] = uploads_.try_emplace(&texture);
    Upload& upload = entry->second;
    if (isNew) {
        upload.texture.reset(SDL_CreateTexture(renderer_.get(), PixelFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
        if (!upload.texture) Log::Error("cannot make a texture of {} by {}: {}", size.x, size.y, SDL_GetError());
        SDL_SetTextureBlendMode(upload.texture.get(), SDL_BLENDMODE_BLEND);
        upload.source = &texture;
    }
    if (!upload.texture) return nullptr;
    for (const Texture::Patch& patch : texture.PatchesAfter(upload.patchCount)) Copy(patch, upload.texture.get());
    return upload.texture.get();
}

SDL_Texture* Presenter::KeptPicture(Vec2i size, Vec2i output) {
    if (keptSize_ != size) {
        isKeptCurrent_ = false;
        kept_.reset(SDL_CreateTexture(renderer_.get(), KeptFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        windowCopy_->Adopt(kept_.get());
        // Recorded even if creation failed, so that it is not tried again until the size changes
        // or `DropTextures` resets it.
        keptSize_ = size;
        // Copied over the window as it stands: nothing of what was there shows through.
        if (kept_) SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
        // At the window's own size each pixel is copied as it is, and sampling it more finely only costs.
        if (kept_ && size == output) SDL_SetTextureScaleMode(kept_.get(), SDL_ScaleModeNearest);
    }
    return kept_.get();
}

// Returns an empty bitmap unless the kept picture holds the latest list, which it does not after a
// frame drawn straight to the window.
Bitmap Presenter::ReadKeptPicture() {
    if (!kept_ || !isKeptCurrent_) return {};
    SDL_Renderer* renderer = renderer_.get();
    Bitmap picture(keptSize_);
    SDL_SetRenderTarget(renderer, kept_.get());
    const int failed =
        SDL_RenderReadPixels(renderer, nullptr, PixelFormat, &picture.At(0, 0), keptSize_.x * int{sizeof(Pixel)});
    // SDL reads from the current target, so the kept picture was made the target. The window is
    // restored before the result is checked, so a failure does not leave drawing redirected.
    SDL_SetRenderTarget(renderer, nullptr);
    if (failed != 0) Fail("cannot read the kept picture back ({})", SDL_GetError());
    return picture;
}
