/*
 * Opens the SDL window and links it to the engine: events become calls on `Input` and `Device`,
 * and draw lists from `Graphics` go to the presenter. `PumpEvents` drains the queue through
 * `Handle`, then polls size, orientation and screen saver, so it has to run regularly. Finger and
 * mouse positions both become shares of the window before `ShareToScreen` turns them into screen
 * pixels with y upwards. `Graphics` and `Device` are given callbacks, which the destructor takes
 * back.
 */
#include "engine/runtime/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/render/Presenter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteData.h"
#include "engine/render/SpritePages.h"
#include "engine/runtime/WindowFit.h"

namespace {

/// Hidden until it has a renderer, for which SDL may make the window a second time.
constexpr Uint32 OpeningFlags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

/// From shares of the window's width and height, measured from its top left corner.
Vec2 ShareToScreen(Vec2 share) { return Vec2{share.x, 1 - share.y} * Vec2(Screen::Size()); }

void HandleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad's fingers move the mouse, and are no places on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives a finger's place as shares from 0 to 1 already, so the window's size is not needed
    // as it is for the mouse.
    const Vec2 position = ShareToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) Input::Get().OnDown(event.fingerId, position);
    if (event.type == SDL_FINGERMOTION) Input::Get().OnMove(event.fingerId, position);
    if (event.type == SDL_FINGERUP) Input::Get().OnUp(event.fingerId, position);
}

void HandleKey(const SDL_KeyboardEvent& event) {
    // A held key sends repeats, which would otherwise arrive as further presses without a release
    // between them.
    if (event.repeat) return;
    const SDL_Keycode key = event.keysym.sym;
    const bool isBack = key == SDLK_ESCAPE || key == SDLK_AC_BACK;
    // Escape and the back key of a phone share one name; other keys go by the name that SDL gives
    // them.
    Input::Get().OnKey(isBack ? std::string(Input::BackKey) : SDL_GetKeyName(key), event.state == SDL_PRESSED);
}

// Fills in SDL's name for the renderer first, as the answer that remains when there is no OpenGL
// context to ask for more.
void DescribeGraphics(SDL_Window* window, DeviceInfo& info) {
    enum : unsigned { GlVendor = 0x1f00, GlRenderer, GlVersion };
    SDL_RendererInfo renderer{};
    if (SDL_GetRendererInfo(SDL_GetRenderer(window), &renderer) == 0) info.graphicsName = renderer.name;
    if (!SDL_GL_GetCurrentContext()) return;

    // Looked up at run time in the current context, so the program need not link to an OpenGL
    // library. It may be null, which `read` allows for.
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const auto read = [getString](unsigned name, std::string& text) {
        // A missing answer leaves the text as it was, since assigning null to a string is not
        // allowed.
        if (const char* answer = getString ? getString(name) : nullptr) text = answer;
    };
    read(GlRenderer, info.graphicsName);
    read(GlVendor, info.graphicsVendor);
    read(GlVersion, info.graphicsVersion);
}

/// A compositor's socket is named by an absolute path, or lies in the runtime folder. Without either, trying to reach
/// one only adds a complaint of the library's to our own message.
bool CanReachWayland() {
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    return std::getenv("XDG_RUNTIME_DIR") || (socket && socket[0] == '/');
}

/// Whole on the free part of the first display, rather than centred on all of it and cut off at its edges.
WindowFit FitOnDisplay(Vec2i asked, Vec2i smallest) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        // Without known bounds there is nothing to scale to, so the asked size stands. The least
        // size is capped by it: asked 800x600 with a smallest of 1000x500 gives 800x500.
        return {{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED},
                asked,
                {std::min(smallest.x, asked.x), std::min(smallest.y, asked.y)}};
    }
    return WindowFit::Within({{usable.x, usable.y}, {usable.x + usable.w, usable.y + usable.h}}, asked, smallest);
}

DeviceOrientation OrientationOf(SDL_Window* window) {
    switch (SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window))) {
        case SDL_ORIENTATION_LANDSCAPE: return DeviceOrientation::LandscapeLeft;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return DeviceOrientation::LandscapeRight;
        case SDL_ORIENTATION_PORTRAIT: return DeviceOrientation::Portrait;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return DeviceOrientation::PortraitUpsideDown;
        default: return DeviceOrientation::Unknown;
    }
}

}  // namespace

Window::Video::Video() {
    // Hints on the driver and the app's name are read while the video system starts, so they are
    // set before `SDL_Init`.
    SDL_SetHint(SDL_HINT_APP_NAME, Device::ProductName().c_str());
    // SDL would otherwise also report a finger as a mouse and a mouse as a finger, and `Input`
    // would get the same press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on drivers that show nothing. The environment variable still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, CanReachWayland() ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Fail("there is no display to open a window on ({}): start the game from a desktop, or set DISPLAY",
             SDL_GetError());
    }
    // SDL can start with text input on, where an input method may take key presses or show an
    // on-screen keyboard.
    SDL_StopTextInput();
    // The attribute applies to windows made later, so it has to be set before `SDL_CreateWindow`.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Window::Video::~Video() { SDL_Quit(); }

// `video_` is declared before the other members, so SDL runs before the window is made and quits
// only after the presenter and the window are gone.
Window::Window(Vec2i smallestSize) : window_(nullptr, SDL_DestroyWindow) {
    const WindowFit fit = FitOnDisplay(Screen::Size(), smallestSize);
    window_.reset(SDL_CreateWindow(Device::ProductName().c_str(), fit.position.x, fit.position.y, fit.size.x,
                                   fit.size.y, OpeningFlags));
    if (!window_) Fail("cannot open a window ({}): try a smaller --size", SDL_GetError());
    presenter_ = std::make_unique<Presenter>(window_.get());
    // Only now: making the renderer may have made the window anew.
    SDL_SetWindowMinimumSize(window_.get(), fit.smallest.x, fit.smallest.y);
    SDL_ShowWindow(window_.get());
    DescribeGraphics(window_.get(), Device::Get().info);
    Device::Get().urlOpener = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Fail("{}", SDL_GetError());
    };
    // Brings the `Screen` to the window's real size at once, as the display may have forced
    // another than the one asked for.
    PumpEvents();
}

Window::~Window() {
    // The callback held by `Graphics` captures this window, so it must go before the presenter
    // does.
    SetDrawing(false);
    Device::Get().urlOpener = {};
}

void Window::SetIcon(const Sprite& sprite) {
    Bitmap icon = SpritePages::Fetch(sprite.Data().half);
    const Vec2i size = icon.Size();
    // The surface borrows the bitmap's pixels without copying them, so `icon` has to outlive it.
    // Freeing the surface leaves the pixels alone, and SDL keeps its own copy for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(&icon.At(0, 0), size.x, size.y, 32,
                                                              size.x * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    Vec2i size;
    // Measured in pixels, unlike `SDL_GetWindowSize`, so that the `Screen` has the full resolution
    // on a dense display.
    SDL_GetWindowSizeInPixels(window_.get(), &size.x, &size.y);
    Screen::Get().Resize(size);
    Device::Get().info.orientation = OrientationOf(window_.get());
    // Polled on each call, so a change of `keepAwake` takes effect at the next one. A minimised
    // window lets the display sleep regardless.
    if (Screen::Get().keepAwake && !IsMinimised()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

// With a null event SDL leaves what arrived in the queue, so the next `PumpEvents` still handles
// it. SDL counts in milliseconds: 0.2 seconds become 200.
void Window::WaitForEvent(double seconds) const { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

void Window::SetDrawing(bool isDrawing) {
    Graphics::SetPresenter(isDrawing ? [this](const DrawList& list) { presenter_->Present(list); }
                                     : Graphics::Output{});
}

bool Window::IsMinimised() const {
    // A hidden window counts as minimised, so the main loop draws nothing into it and waits for
    // events instead.
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return Device::RequestQuit();
        // Only the flag changes here. The main loop compares it on its next turn and then pauses
        // or resumes the engine.
        case SDL_APP_WILLENTERBACKGROUND: isInBackground_ = true; return;
        case SDL_APP_DIDENTERFOREGROUND: isInBackground_ = false; return;
        // After a device reset the textures themselves are lost; after a targets reset only what
        // was drawn into render targets is.
        case SDL_RENDER_DEVICE_RESET: return presenter_->DropTextures();
        case SDL_RENDER_TARGETS_RESET: return presenter_->ForgetPicture();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) presenter_->ShowAgain();
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        // Events of no interest end up here too; `HandleMouse` checks the type and ignores them.
        default: return HandleMouse(event);
    }
}

void Window::HandleMouse(const SDL_Event& event) const {
    Input& input = Input::Get();
    const bool isLeft = event.button.button == SDL_BUTTON_LEFT;
    if (event.type == SDL_MOUSEMOTION) {
        input.OnMove(Input::Mouse, MouseToScreen(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && isLeft) {
        input.OnDown(Input::Mouse, MouseToScreen(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && isLeft) {
        input.OnUp(Input::Mouse, MouseToScreen(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        // The precise value keeps the fractions of a step that smooth wheels and touchpads send.
        input.OnWheel(event.wheel.preciseY);
    }
}

// The mouse is reported in the window's own units, which on a dense display are larger than pixels.
Vec2 Window::MouseToScreen(int x, int y) const {
    Vec2i size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    // In a window of 640x360 units with 1280x720 pixels, the mouse at (160, 90) has the shares
    // (0.25, 0.25) and lands on (320, 540).
    return ShareToScreen(Vec2(x, y) / Vec2(size));
}
