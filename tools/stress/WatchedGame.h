/// One launch of the game under watch: a logged error or a hang ends it, and what the monkey reaches is counted.
#pragma once

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "playtest/Driver.h"
#include "stress/Books.h"

class WatchedGame : public Tracked {
public:
    WatchedGame(const LaunchOptions& options, Report& report);
    ~WatchedGame() override;

    Driver driver;
    /// Whether the monkey's actions are audited in full. A damaged save does not add up, and is not expected to.
    bool isSaveSound = true;

    /// One action of the monkey, and the audit. Answers whether it changed what the player owns.
    bool Act();
    /// So many actions, between which the camera now and then jumps to another part of the farm.
    void Roam(int actions);
    /// Runs until a farm has been restored or a mini-game is under way, and what was set going has come to its end.
    void Settle();
    void Count(const std::string& what) { ++report_.counts[what]; }
    /// Writes how the game stands into the report.
    void Record();
    void Quit();

    static bool IsOnFarm();
    static bool IsInMiniGame();

private:
    void LookAround();
    void OnFrameEnded();
    void CountPress();
    void CheckPurchaseIsPaid();
    void CheckErrors() const;

    Report& report_;
    Random random_;
    Log::Sink previousSink_;
    std::optional<std::string> error_;
    std::optional<Books> books_;  // After the last action.
    int frames_ = 0;
    // After the last frame.
    int coins_ = 0;
    int buildings_ = 0;
};
