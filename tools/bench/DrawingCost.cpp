#include <SDL.h>

#include <map>

#include "bench/Figures.h"
#include "bench/FullFarm.h"
#include "bench/Measurements.h"
#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Presenter.h"
#include "engine/runtime/Window.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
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
    double overdraw = 0;
    double painting = 0;
    double game = 0;
    double bare = 0;
    double gameProcessor = 0;
};

/// How many times over the picture is painted, which is what drawing costs without a graphics card.
double Overdraw(const DrawList& picture) {
    const auto area = [](const Box& box) { return double{box.Size().x * box.Size().y}; };
    const Box screen{{}, picture.Size()};
    double painted = 0;
    for (const Batch& batch : picture.Batches()) {
        const auto corner = [&batch](std::size_t at) { return batch.vertices[batch.indices[at]].position; };
        for (std::size_t first = 0; first < batch.indices.size(); first += 3) {
            const Vec2 a = corner(first), b = corner(first + 1), c = corner(first + 2);
            const Box bounds = Box{a, a}.Joined({b, b}).Joined({c, c});
            const Box shown = bounds.Intersected(screen);
            if (!shown.IsEmpty()) painted += std::abs(Cross(b - a, c - a)) / 2 * area(shown) / area(bounds);
        }
    }
    return painted / area(screen);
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

    // Nothing changes between these pictures, so each is painted whole to be a fair match for the bare loop.
    window.Drawing().SetRepaintingChangesOnly(false);
    BareLoop bareLoop(SDL_GetRenderer(SDL_GetWindowFromID(OnlyWindow)), Graphics::Paint(Camera::Main()));
    const auto drawGame = [] { Graphics::Get().Present(); };
    Series painting;
    Series game;
    Series bare;
    Series gameProcessor;
    // In turns, so that whatever else the machine does weighs on both alike.
    for (int round = 0; round < Rounds; ++round) {
        gameProcessor.Add(MillisecondsFor(CLOCK_PROCESS_CPUTIME_ID, [&] { game.Add(MillisecondsFor(drawGame)); }));
        bare.Add(MillisecondsFor([&] { bareLoop.Draw(); }));
        painting.Add(MillisecondsFor([] { Graphics::Paint(Camera::Main()); }));
    }
    const DrawList& picture = Graphics::Paint(Camera::Main());
    return {picture.Stats(), Overdraw(picture), painting.Median(),
            game.Median(),   bare.Median(),     gameProcessor.Median()};
}

/// The game thread's processor time, in milliseconds. Its longest frames are those that load pictures.
struct TourCost {
    double loading = 0;
    double median = 0;
    double worst = 0;
    int drawCalls = 0;
};

TourCost TimeTour(const FullFarm& farm) {
    constexpr int LegFrames = 2 * Driver::FramesPerSecond;
    Driver driver(farm.Options());
    Window window;
    window.SetDrawing(true);
    const auto timeFrame = [&] { return MillisecondsFor(CLOCK_THREAD_CPUTIME_ID, [&] { driver.RunFrames(1); }); };
    driver.Start();
    Series loading;
    while (Time::Now() < FullFarm::SettleSeconds / 2) loading.Add(timeFrame());

    TouchCamera& camera = *World::Find<TouchCamera>();
    const Box map = camera.bounds;
    const Vec2 stops[]{map.Centre(), map.min, {map.min.x, map.max.y}, map.max, {map.max.x, map.min.y}, map.Centre()};
    Series frames;
    int drawCalls = 0;
    for (std::size_t leg = 1; leg < std::size(stops); ++leg) {
        for (int frame = 0; frame < LegFrames; ++frame) {
            camera.JumpTo(Lerp(stops[leg - 1], stops[leg], static_cast<float>(frame) / LegFrames));
            frames.Add(timeFrame());
            drawCalls = std::max(drawCalls, Graphics::Stats().drawCalls);
        }
    }
    return {loading.Worst(), frames.Median(), frames.Worst(), drawCalls};
}

/// Processor time of all threads for a frame, in milliseconds, the share of the screen that it repainted, and the
/// most draw calls that a repaint took. Medians.
struct RepaintCost {
    double whole = 0;
    double regions = 0;
    double share = 0;
    int drawCalls = 0;
};

/// The camera still, or panning by a few pixels a frame, painting each frame whole and by regions in turns.
RepaintCost TimeRepaint(const FullFarm& farm, Vec2i screenSize, bool isPanning) {
    constexpr int Frames = 480;
    /// In turns, so that whatever else the machine does weighs on both alike. The first frames of a turn are the
    /// change from one way to the other, and are not counted.
    constexpr int BlockFrames = 24;
    constexpr int ChangeFrames = 2;
    /// World units a frame: a slow drag to and fro across the farm.
    constexpr float PanStep = 0.02f;
    constexpr int PanFrames = 120;
    LaunchOptions options = farm.Options();
    options.engine.screenSize = screenSize;
    Driver driver(options);
    Window window;
    driver.Wait(FullFarm::SettleSeconds);
    window.SetDrawing(true);
    driver.Wait(1);

    TouchCamera& camera = *World::Find<TouchCamera>();
    const Vec2 start = camera.Owner().Position();
    Presenter& presenter = window.Drawing();
    Series whole;
    Series regions;
    Series share;
    int drawCalls = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        const bool isWhole = frame / BlockFrames % 2 == 0;
        if (isPanning) camera.JumpTo(start + Vec2{PanStep * static_cast<float>(frame % PanFrames - PanFrames / 2), 0});
        presenter.SetRepaintingChangesOnly(!isWhole);
        const double milliseconds = MillisecondsFor(CLOCK_PROCESS_CPUTIME_ID, [&] { driver.RunFrames(1); });
        if (frame % BlockFrames < ChangeFrames) continue;
        (isWhole ? whole : regions).Add(milliseconds);
        if (!isWhole) {
            share.Add(presenter.LastRepaint().share);
            drawCalls = std::max(drawCalls, presenter.LastRepaint().drawCalls);
        }
    }
    presenter.SetRepaintingChangesOnly(true);
    return {whole.Median(), regions.Median(), share.Median(), drawCalls};
}

/// Part of the drawing section: painted whole and by regions, in the same run.
void MeasureRepaint() {
    const FullFarm farm;
    for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{1920, 1080}}) {
        for (const bool isPanning : {false, true}) {
            Report::Heading(fmt::format("Repainting only what changed, at {}x{}, the camera {}", size.x, size.y,
                                        isPanning ? "panning" : "still"));
            const RepaintCost cost = MeasureApart([&] { return TimeRepaint(farm, size, isPanning); });
            Report::Note("a frame painted whole, processor time of all threads", cost.whole, "ms");
            Report::Note("a frame painted by regions", cost.regions, "ms");
            Report::Note("share of the screen repainted", cost.share * 100, "%");
            Report::AtMost(40, "most draw calls of a repaint", cost.drawCalls, "");
            if (isPanning) {
                Report::AtMost(1.05, "by regions against whole", cost.regions / cost.whole, "times");
            } else {
                Report::AtMost(1.0 / 3, "by regions against whole", cost.regions / cost.whole, "times");
            }
        }
    }
}

}  // namespace

void MeasureTour() {
    Report::Heading("A first pan around the whole map, by the game thread's processor time");
    const FullFarm farm;
    const TourCost cost = MeasureApart([&farm] { return TimeTour(farm); });
    Report::Note("longest frame while the farm loads", cost.loading, "ms");
    Report::Note("median frame of the pan", cost.median, "ms");
    Report::Note("longest frame of the pan", cost.worst, "ms");
    Report::AtMost(40, "most draw calls", cost.drawCalls, "");
}

void MeasureDrawing() {
    for (const bool isZoomedOut : {false, true}) {
        Report::Heading(isZoomedOut ? "Drawing it zoomed out" : "Drawing the full farm at 1280x720");
        const FullFarm farm;
        const DrawingCost cost = MeasureApart([&] { return TimeDrawing(farm, isZoomedOut); });
        Report::AtMost(40, "draw calls", cost.stats.drawCalls, "");
        Report::Note("quads", cost.stats.quads, "");
        Report::Note("each pixel is painted", cost.overdraw, "times");
        Report::Note("the game", cost.game, "ms");
        Report::Note("  of that, making the draw list", cost.painting, "ms");
        Report::Note("  processor time of all threads", cost.gameProcessor, "ms");
        Report::Note("a bare SDL loop with the same quads", cost.bare, "ms");
        Report::AtMost(1.5, "the game against the bare loop", cost.game / cost.bare, "times");
    }
    MeasureRepaint();
}
