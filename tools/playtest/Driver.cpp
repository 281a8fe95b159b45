/*
 * Plays the game frame by frame on a simulated clock and feeds it touches and keys. Gestures and
 * waits pass their time in RunFrames, which starts the game on first use. One finger's place and
 * state are kept between calls, so Press, MoveTo and Release belong in that order, and a pinch
 * needs that finger up. After a pause or a quit only the clock moves on.
 */
#include "playtest/Driver.h"

#include <utility>

#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/TouchCamera.h"
#include "engine/scene/World.h"

namespace {

constexpr double FrameSeconds = 1.0 / Driver::FramesPerSecond;
/// After each press and each release.
constexpr int SettleFrames = 3;
constexpr long FirstFinger = 0;
constexpr long SecondFinger = 1;
/// The widest that a pinch gets, as a share of the screen's width.
constexpr float PinchSpan = 0.4f;

// Rounds to the nearest frame: 0.3 seconds are 18 frames, and 0.008 seconds are none.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * Driver::FramesPerSecond)); }

}  // namespace

Driver::Driver(const LaunchOptions& options) : engine_(WithGameRules(options.engine)), game_(options.game) {}

void Driver::Start() {
    if (!isStarted_) RunFrames(1);
}

void Driver::RunFrames(int count) {
    if (!std::exchange(isStarted_, true)) StartGame(game_);
    for (int frame = 0; frame < count; ++frame) {
        // Asked before each frame, since a frame may quit the game: after a quit in the tenth of
        // 60 frames, the clock jumps over the other 50 at once.
        if (isPaused_ || hasQuit_) return Device::AdvanceClock((count - frame) * FrameSeconds);
        engine_.RunFrame(FrameSeconds);
        // The request is cleared even when it is not obeyed, or it would take effect later, once
        // obeying is switched on.
        if (std::exchange(Device::Get().isQuitRequested, false) && obeysQuitRequests) Quit();
        frameEnded();
    }
}

void Driver::Wait(double seconds) { RunFrames(FramesIn(seconds)); }

bool Driver::RunUntil(const std::function<bool()>& holds, double seconds) {
    Start();
    // Asks before it runs a frame, so zero seconds still give one answer, and half a second allows
    // up to 31.
    for (int framesLeft = FramesIn(seconds); !holds(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames(1);
    }
    return true;
}

Vec2 Driver::Aim(const Target& target) {
    Start();
    return target.Get().aim;
}

void Driver::Press(Vec2 pixel) {
    if (isPressing_) Fail("the finger is already down: release it first");
    if (isPaused_) Fail("the game is in the background: resume it first");
    isPressing_ = true;
    finger_ = pixel;
    Input::Get().OnDown(FirstFinger, FlipY(finger_));
    RunFrames(SettleFrames);
}

void Driver::MoveTo(Vec2 pixel, double seconds) {
    // The start is captured by value because finger_ itself moves on with each frame.
    Glide(seconds, [this, from = finger_, pixel](float share) {
        finger_ = Lerp(from, pixel, share);
        Input::Get().OnMove(FirstFinger, FlipY(finger_));
    });
}

void Driver::Release() {
    if (!std::exchange(isPressing_, false)) Fail("no finger is down");
    Input::Get().OnUp(FirstFinger, FlipY(finger_));
    RunFrames(SettleFrames);
}

void Driver::Tap(Vec2 pixel) {
    Press(pixel);
    Release();
}

void Driver::Pinch(float factor) {
    if (isPressing_) Fail("the finger is already down: release it first");
    Start();
    Input& input = Input::Get();
    const Vec2 centre = Screen::Bounds().Centre();
    // On a screen 1000 pixels wide, a factor of 2 takes each finger from 100 to 200 pixels off the
    // centre, and a factor of 0.5 from 200 to 100, so the wider end spans 400 either way.
    const Vec2 first{centre.x * PinchSpan / std::max(factor, 1.f), 0};
    const Vec2 last = first * factor;
    const auto both = [&](void (Input::*report)(long, Vec2), Vec2 reach) {
        (input.*report)(FirstFinger, centre - reach);
        (input.*report)(SecondFinger, centre + reach);
    };
    both(&Input::OnDown, first);
    RunFrames(SettleFrames);
    Glide(DefaultMoveSeconds, [&](float share) { both(&Input::OnMove, Lerp(first, last, share)); });
    both(&Input::OnUp, last);
    RunFrames(SettleFrames);
}

void Driver::Glide(double seconds, const std::function<void(float)>& place) {
    // At least one frame, so that a move in zero seconds still arrives: the last share is exactly
    // 1.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        place(static_cast<float>(frame) / static_cast<float>(frames));
        RunFrames(1);
    }
}

void Driver::Key(const std::string& name) {
    Start();
    for (const bool isDown : {true, false}) {
        Input::Get().OnKey(name, isDown);
        RunFrames(SettleFrames);
    }
}

void Driver::Look(const Target& target) {
    Start();
    TouchCamera* camera = World::Find<TouchCamera>();
    if (!camera) Fail("there is no farm camera to move");
    camera->JumpTo(PixelToWorld(target.GetAnywhere().aim));
    RunFrames(SettleFrames);
}

void Driver::SetPaused(bool isPaused) {
    Start();
    if (std::exchange(isPaused_, isPaused) != isPaused) engine_.SetPaused(isPaused);
}

void Driver::Quit() {
    if (!std::exchange(hasQuit_, true)) engine_.Quit();
}
