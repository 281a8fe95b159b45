#include "engine/runtime/Alert.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

bool ShowAlert(std::string_view title, std::string_view text) {
    // Without either, SDL would only add complaints of its own to the console.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    const std::string titleText(title);
    const std::string message(text);
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, titleText.c_str(), message.c_str(), nullptr) == 0;
}
