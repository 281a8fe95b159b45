#include "engine/render/Presenter.h"

#include <SDL.h>

#include "engine/device/Screen.h"
#include "engine/render/Texture.h"

namespace {

/// The layout of `Pixel`, which every driver takes without converting.
constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_RGBA32;

void Copy(const Texture::Patch& patch, SDL_Texture* texture) {
    const Bitmap pixels = patch.fetch();
    const SDL_Rect area{patch.corner.x, patch.corner.y, pixels.Size().x, pixels.Size().y};
    SDL_UpdateTexture(texture, &area, &pixels.At(0, 0), area.w * int{sizeof(Pixel)});
}

}  // namespace

void Presenter::Release::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

void Presenter::Release::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Presenter::Presenter(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_.reset(SDL_CreateRenderer(window, -1, 0));
    if (!renderer_) Fail("cannot draw in the window ({}): check the graphics driver", SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void Presenter::DropTextures() {
    uploads_.clear();
    reduced_.reset();
}

void Presenter::Present(const DrawList& list) {
    SDL_Renderer* renderer = renderer_.get();
    std::erase_if(uploads_, [](const auto& entry) { return !entry.second.source; });
    if (verticalSync_ != Screen::Get().verticalSync) {
        verticalSync_ = !verticalSync_;
        SDL_RenderSetVSync(renderer, verticalSync_);
    }

    Vec2i output;
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    const Vec2i reducedSize = Vec2(output) * Clamp01(Screen::Get().resolutionScale);
    if (SDL_Texture* reduced = reducedSize != output ? ReducedTarget(reducedSize) : nullptr) {
        SDL_SetRenderTarget(renderer, reduced);
        Draw(list, reducedSize);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, reduced, nullptr, nullptr);
    } else {
        reduced_.reset();
        Draw(list, output);
    }
    SDL_RenderPresent(renderer);
}

void Presenter::Draw(const DrawList& list, Vec2i targetSize) {
    SDL_Renderer* renderer = renderer_.get();
    const Vec2 scale = Vec2(targetSize) / Vec2(list.Size());
    SDL_RenderSetScale(renderer, scale.x, scale.y);
    const Pixel background = Pixel::From(list.Background());
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer);

    for (const Batch& batch : list.Batches()) {
        SDL_Texture* texture = batch.texture ? Uploaded(*batch.texture) : nullptr;
        if (batch.texture && !texture) continue;
        const Vertex& first = batch.vertices.front();
        constexpr int Stride = sizeof(Vertex);
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                              static_cast<int>(batch.vertices.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int));
    }
    SDL_RenderSetScale(renderer, 1, 1);
}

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

SDL_Texture* Presenter::ReducedTarget(Vec2i size) {
    if (!reduced_ || reducedSize_ != size) {
        reduced_.reset(SDL_CreateTexture(renderer_.get(), PixelFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        reducedSize_ = size;
    }
    return reduced_.get();
}
