// The least that an SDL program does to show a window of the game's size.
#include <SDL.h>

int main() {
    constexpr Uint32 FrameMilliseconds = 16;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    while (renderer && !SDL_QuitRequested()) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(FrameMilliseconds);
    }
    SDL_Quit();
}
