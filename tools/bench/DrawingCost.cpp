#include <SDL.h>

#include <map>

#include "bench/Figures.h"
#include "bench/FullFarm.h"
#include "bench/Measurements.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Window.h"
#include "engine/scene/World.h"
#include "playtest/Driver.h"

namespace {

constexpr int Rounds = 300;

/// Draws one finished picture over and over, with nothing but SDL.
class BareLoop {
public:
    /// The textures go with the renderer.
    BareLoop(SDL_Renderer* renderer, DrawList picture) : renderer_(renderer), picture_(std::move(picture)) {
        for (const Batch& batch : picture_.Batches()) {
            if (batch.texture && !textures_.contains(batch.texture)) Upload(*batch.texture);
        }
    }

    void Draw() {
        constexpr int Stride = sizeof(Vertex);
        SDL_RenderClear(renderer_);
        for (const Batch& batch : picture_.Batches()) {
            const Vertex& first = batch.vertices.front();
            SDL_RenderGeometryRaw(renderer_, textures_[batch.texture], &first.position.x, Stride,
                                  reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                                  static_cast<int>(batch.vertices.size()), batch.indices.data(),
                                  static_cast<int>(batch.indices.size()), sizeof(int));
        }
        SDL_RenderPresent(renderer_);
    }

private:
    void Upload(const Texture& source) {
        const Vec2i size = source.Size();
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
        SDL_UpdateTexture(texture, nullptr, &source.Pixels().At(0, 0), size.x * int{sizeof(Pixel)});
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textures_[&source] = texture;
    }

    SDL_Renderer* renderer_;
    DrawList picture_;
    std::map<const Texture*, SDL_Texture*> textures_;
};

/// Times are medians, in milliseconds.
struct DrawingCost {
    DrawStats stats;
    double painting = 0;
    double game = 0;
    double bare = 0;
    double gameProcessor = 0;
};

template <class Call>
double MillisecondsFor(Call call, clockid_t clock = CLOCK_MONOTONIC) {
    const double start = SecondsOn(clock);
    call();
    return (SecondsOn(clock) - start) * MillisecondsPerSecond;
}

DrawingCost TimeDrawing(const FullFarm& farm, bool isZoomedOut) {
    constexpr Uint32 OnlyWindow = 1;
    Driver driver(farm.Options());
    Window window;
    driver.Wait(FullFarm::SettleSeconds);
    TouchCamera& camera = *World::Find<TouchCamera>();
    if (isZoomedOut) camera.SetSize(camera.maxSize);
    window.SetDrawing(true);
    driver.Wait(1);

    BareLoop bareLoop(SDL_GetRenderer(SDL_GetWindowFromID(OnlyWindow)), Graphics::Paint(Camera::Main()));
    const auto drawGame = [] { Graphics::Get().Present(); };
    Series painting;
    Series game;
    Series bare;
    Series gameProcessor;
    // In turns, so that whatever else the machine does weighs on both alike.
    for (int round = 0; round < Rounds; ++round) {
        gameProcessor.Add(MillisecondsFor([&] { game.Add(MillisecondsFor(drawGame)); }, CLOCK_PROCESS_CPUTIME_ID));
        bare.Add(MillisecondsFor([&] { bareLoop.Draw(); }));
        painting.Add(MillisecondsFor([] { Graphics::Paint(Camera::Main()); }));
    }
    return {Graphics::Stats(), painting.Median(), game.Median(), bare.Median(), gameProcessor.Median()};
}

}  // namespace

void MeasureDrawing() {
    for (const bool isZoomedOut : {false, true}) {
        Report::Heading(isZoomedOut ? "Drawing it zoomed out" : "Drawing the full farm at 1280x720");
        const FullFarm farm;
        const DrawingCost cost = MeasureApart([&] { return TimeDrawing(farm, isZoomedOut); });
        Report::AtMost(40, "draw calls", cost.stats.drawCalls, "");
        Report::Note("quads", cost.stats.quads, "");
        Report::Note("the game", cost.game, "ms");
        Report::Note("  of that, making the draw list", cost.painting, "ms");
        Report::Note("  processor time of all threads", cost.gameProcessor, "ms");
        Report::Note("a bare SDL loop with the same quads", cost.bare, "ms");
        Report::AtMost(1.5, "the game against the bare loop", cost.game / cost.bare, "times");
    }
}
