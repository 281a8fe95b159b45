/// A series of launches on one save. All that happens in it follows from its number.
#pragma once

#include <functional>
#include <string>

#include "app/LaunchOptions.h"
#include "engine/base/Random.h"
#include "playtest/TemporaryFolder.h"
#include "stress/Report.h"

class WatchedGame;
struct Stage;

class Trial {
public:
    using Play = std::function<void(WatchedGame&)>;

    /// `stagesFolder` keeps each stage's save, once a trial has needed it. Counts are added to `counts`.
    Trial(std::uint64_t number, std::string stagesFolder, Tally& counts);

    Random random;
    /// The variant, the screen and the language are drawn already.
    LaunchOptions options;
    /// What the save is and what has been done to it, for the account of a fault.
    std::string story;
    /// When set, a launch that finds a fault leaves a picture of the screen in this file.
    std::string shotFile;

    void StartFrom(const Stage& stage);
    void StartFromAnyStage();
    /// Runs `play` in a new process on the save, and throws when that finds a fault.
    Report Launch(const Play& play);
    /// Like the next `Launch`, to the frame, but on a copy of the save. Nothing of it is counted.
    Report Rehearse(const Play& play) const;
    /// Lets a moment, minutes or days pass before the next launch.
    void StayAway();
    void Count(const std::string& what) { ++counts_[what]; }

    const std::string& SaveFolder() const { return folder_.path; }

private:
    Report Run(const LaunchOptions& launch, const Play& play) const;

    TemporaryFolder folder_;
    std::string stagesFolder_;
    Tally& counts_;
};
