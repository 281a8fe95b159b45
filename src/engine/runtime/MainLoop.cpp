#include "engine/runtime/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Window.h"

namespace {

/// A longer gap is played as several frames, so that timers which tick once a frame keep up.
constexpr double LongestFrameSeconds = 0.25;
/// How long catching up may keep the window from showing a frame and answering events.
constexpr double CatchUpSeconds = 0.1;
constexpr double HiddenFrameSeconds = 0.2;

/// Unlike the steady clock, this one goes on while the machine sleeps.
double Now() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

class MainLoop {
public:
    MainLoop(Engine& engine, Window& window) : engine_(engine), window_(window) {}

    void Turn() {
        if (window_.IsInBackground() != isPaused_) {
            isPaused_ = !isPaused_;
            engine_.SetPaused(isPaused_);
            playedUpTo_ = Now();
        }
        if (window_.IsMinimised() != isMinimised_) {
            isMinimised_ = !isMinimised_;
            engine_.SetMinimised(isMinimised_);
        }
        if (!isPaused_ && !PlayUpTo(Now())) return;
        if (isPaused_ || window_.IsMinimised()) {
            window_.WaitForEvent(HiddenFrameSeconds);
        } else {
            SleepUntilNextFrame();
        }
    }

private:
    /// Draws only the last of the frames that it runs. Answers whether it got all the way.
    bool PlayUpTo(double now) {
        window_.SetDrawing(false);
        while (now - playedUpTo_ > LongestFrameSeconds && Now() < now + CatchUpSeconds) {
            engine_.RunFrame(LongestFrameSeconds);
            playedUpTo_ += LongestFrameSeconds;
        }
        const double rest = now - playedUpTo_;
        const double step = std::min(rest, LongestFrameSeconds);
        window_.SetDrawing(!window_.IsMinimised());
        engine_.RunFrame(step);
        playedUpTo_ += step;
        return rest <= LongestFrameSeconds;
    }

    // Frames are due on a fixed beat, so oversleeping does not lower the rate; a late frame moves the beat.
    void SleepUntilNextFrame() {
        const int rate = Screen::Get().targetFrameRate;
        const double now = Now();
        nextFrameAt_ = std::max(nextFrameAt_ + (rate > 0 ? 1.0 / rate : 0), now);
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - now));
    }

    Engine& engine_;
    Window& window_;
    double playedUpTo_ = Now();
    double nextFrameAt_ = playedUpTo_;
    bool isPaused_ = false;
    bool isMinimised_ = false;
};

}  // namespace

void RunMainLoop(Engine& engine, Window& window, const std::function<void()>& start) {
    MainLoop loop(engine, window);
    window.SetDrawing(true);
    start();
    for (; !Device::Get().isQuitRequested; window.PumpEvents()) loop.Turn();
    engine.Quit();
}
