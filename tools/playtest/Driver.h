/// The real game without a window, on a simulated clock, and the fingers that play it. Places are pixels from the top
/// left. A step that cannot be done throws.
#pragma once

#include <functional>
#include <string>

#include "app/LaunchOptions.h"
#include "engine/base/Signal.h"
#include "playtest/Target.h"

class Driver {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr double DefaultMoveSeconds = 0.3;
    static constexpr double DefaultPatienceSeconds = 20;

    /// Opens the save. The game itself starts with the first step that needs it, so that the save can be prepared.
    explicit Driver(const LaunchOptions& options);

    /// Starts the game and runs its first frame, unless that has been done.
    void Start();
    /// In the background, and once the game has quit, only the clock moves.
    void RunFrames(int count);
    void Wait(double seconds);
    /// Runs until `holds` answers true, and answers whether it did within `seconds`.
    bool RunUntil(const std::function<bool()>& holds, double seconds = DefaultPatienceSeconds);

    /// Where a gesture at the target aims just now.
    Vec2 Aim(const Target& target);
    void Press(Vec2 pixel);
    void MoveTo(Vec2 pixel, double seconds = DefaultMoveSeconds);
    void Release();
    void Tap(Vec2 pixel);
    /// Two fingers around the middle of the screen, which end `factor` times as far apart as they began.
    void Pinch(float factor);
    void Key(const std::string& name);
    void Look(const Target& target);

    void SetPaused(bool isPaused);
    /// Makes the quit call, once.
    void Quit();

    bool IsPressing() const { return isPressing_; }
    bool HasQuit() const { return hasQuit_; }

    /// Whether the game quits when it asks to, as it would in a window.
    bool obeysQuitRequests = true;
    Signal<> frameEnded;

private:
    void Glide(double seconds, const std::function<void(float share)>& place);

    Engine engine_;
    GameOptions game_;
    Vec2 finger_;
    bool isStarted_ = false;
    bool isPressing_ = false;
    bool isPaused_ = false;
    bool hasQuit_ = false;
};
