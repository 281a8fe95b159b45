// Preloaded into a program, this appends the moment of each picture shown to the file named by BENCH_PICTURES: one
// double, in seconds of the monotonic clock. So the game that is measured is the very one that players get.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static const int file = open(std::getenv("BENCH_PICTURES"), O_WRONLY | O_APPEND | O_CLOEXEC);
    present(renderer);

    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    const double seconds = static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    if (write(file, &seconds, sizeof seconds) < 0) std::abort();
}
