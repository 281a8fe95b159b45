/// The game's window: it shows the frames, and passes what the player does on to the `Input`. Construct it after the
/// `Engine`.
#pragma once

#include <memory>

#include "engine/base/Math.h"

class Presenter;
class Sprite;
struct SDL_Window;
union SDL_Event;

class Window {
public:
    /// Opens in the shape of the `Screen`'s size: at that size, grown to `smallestSize` or shrunk to fit the part of
    /// the display that panels leave free, and whole there. It cannot be made smaller than `smallestSize`, unless the
    /// display is. Throws when there is no display.
    explicit Window(Vec2i smallestSize = {1, 1});
    ~Window();

    void SetIcon(const Sprite& sprite);
    /// Handles what has happened since the last call. Closing the window, SIGINT and SIGTERM request a quit.
    void PumpEvents();
    /// Sleeps until something happens, for `seconds` at most.
    void WaitForEvent(double seconds) const;
    /// Whether the frames that follow are drawn.
    void SetDrawing(bool isDrawing);

    /// What draws the frames in the window, for tools that measure it.
    Presenter& Drawing() { return *presenter_; }

    bool IsMinimised() const;
    bool IsInBackground() const { return isInBackground_; }

private:
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event) const;
    Vec2 MouseToScreen(int x, int y) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<Presenter> presenter_;
    bool isInBackground_ = false;
};
