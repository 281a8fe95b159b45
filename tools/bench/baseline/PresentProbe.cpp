// Preloaded into a program, this appends the moment of each picture shown to the file named by BENCH_PICTURES: one
// double, in seconds of the monotonic clock. So the game that is measured is the very one that players get.
//
// When BENCH_PIXEL names a place, "X,Y" in pixels from the top left, the colour there in each picture goes to the file
// named by BENCH_PIXELS: four bytes, red to alpha. That tells which pictures show what.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

struct WatchedPixel {
    SDL_Rect place{0, 0, 1, 1};
    int file = -1;
};

WatchedPixel ReadWatchedPixel() {
    WatchedPixel pixel;
    const char* place = std::getenv("BENCH_PIXEL");
    const char* file = std::getenv("BENCH_PIXELS");
    if (place && file && std::sscanf(place, "%d,%d", &pixel.place.x, &pixel.place.y) == 2) {
        pixel.file = open(file, O_WRONLY | O_APPEND | O_CLOEXEC);
    }
    return pixel;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static const int file = open(std::getenv("BENCH_PICTURES"), O_WRONLY | O_APPEND | O_CLOEXEC);
    static const WatchedPixel watched = ReadWatchedPixel();
    if (watched.file >= 0) {
        // Before the picture is shown, while what was drawn is still there to read.
        unsigned char colour[4]{};
        SDL_RenderReadPixels(renderer, &watched.place, SDL_PIXELFORMAT_RGBA32, colour, sizeof colour);
        if (write(watched.file, colour, sizeof colour) < 0) std::abort();
    }
    present(renderer);

    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    const double seconds = static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    if (write(file, &seconds, sizeof seconds) < 0) std::abort();
}
