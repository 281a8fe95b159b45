/*
 * Keeps the record of a run's pace, timed by counted frames rather than a clock. `Begin` takes the
 * starting level, and `NoteFrame` then moves time on and spots new experience and levels, while
 * the bot reports its chores, idle spells and yields. The summary and the pace check read what has
 * been gathered, and `NotMade` also helps the bot decide whether it is done.
 */
#include "bot/Diary.h"

#include <fmt/ranges.h>

#include <cstdio>

#include "bot/Holdings.h"
#include "playtest/Driver.h"

namespace {

constexpr double Minute = 60;
constexpr double EarlyGame = 30 * Minute;
constexpr double LongestEarlyIdle = Minute;

struct Milestone {
    int level;
    double earliest;
    double latest;
};
/// The market, the harbor and the gold mine.
constexpr Milestone Milestones[]{
    {3, 0, 10 * Minute}, {10, 75 * Minute, 105 * Minute}, {12, 125 * Minute, 175 * Minute}};

std::string StoreText(ObjectMouseDown store) {
    return fmt::format("{}/{}", DataManager::ProductAsset()->GetTotal(store), PlayerPrefSave::GetMaxStore(store));
}

template <class List>
std::string ListText(const List& items) {
    return items.empty() ? "none" : fmt::format("{}", fmt::join(items, ", "));
}

}  // namespace

std::string ClockText(double seconds) {
    const auto whole = static_cast<int>(seconds);
    // 3725 seconds give 1:02:05; fractions are cut off.
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

double Diary::Seconds() const { return static_cast<double>(frames_) / Driver::FramesPerSecond; }

void Diary::Begin() { firstLevel_ = level_ = PlayerPrefSave::Level(); }

void Diary::NoteFrame() {
    ++frames_;
    const int experience = PlayerPrefSave::ExpLevel();
    // The exchange stands first so that the new experience is stored even when the level has
    // changed too; `NoteLevel` relies on it.
    if (std::exchange(experience_, experience) == experience && PlayerPrefSave::Level() == level_) return;
    lastProgress_ = Seconds();
    while (level_ < PlayerPrefSave::Level()) NoteLevel(++level_);
}

// Called once for each level gained, in order. A jump from 4 to 6 in one frame notes 5 and 6, and
// level 6 is listed as having come with 5.
void Diary::NoteLevel(int level) {
    // A surplus that covers the next level too pays it out with the very next point.
    if (level < PlayerPrefSave::Level() || experience_ >= DataManager::LevelAsset()->CurrentDataLevel()->exp)
        doubleLevels_.push_back(level + 1);
    reachedAt_[level] = Seconds();
    fmt::print("{:>8}  level {:<2}  coins {:<6} diamonds {:<4} silo {:<8} storage {:<8} buildings {}\n",
               ClockText(Seconds()), level, PlayerPrefSave::Coin(), PlayerPrefSave::Diamond(),
               StoreText(ObjectMouseDown::Silo), StoreText(ObjectMouseDown::Storage), PlayerPrefSave::TotalObject());
    // Without this, output to a pipe or a file would show up only when the buffer fills.
    std::fflush(stdout);
}

void Diary::NoteTutorialDone() {
    // Restarts the idle count, or the whole tutorial would pass for time with nothing to do.
    lastChore_ = Seconds();
    fmt::print("{:>8}  tutorial done\n", ClockText(Seconds()));
}

void Diary::NoteChore(const std::string& name) {
    ++chores_[name];
    lastChore_ = Seconds();
}

void Diary::NoteIdle() {
    // The start of the spell decides, not its end: idling from 29:50 to 31:00 counts as 70
    // seconds. `lastChore_` stays put, so repeated idle notes lengthen one spell.
    if (lastChore_ < EarlyGame) longestEarlyIdle_ = std::max(longestEarlyIdle_, Seconds() - lastChore_);
}

std::vector<int> Diary::Stocks() {
    std::vector<int> stocks;
    for (const ProductData* product : DataManager::ProductAsset()->list) stocks.push_back(product->total());
    return stocks;
}

void Diary::NoteYield(const std::vector<int>& stocksBefore) {
    // Both lists are walked in step, so `stocksBefore` must come from `Stocks`, whose order is
    // that of the product list. Only a net rise counts: 3 to 5 is made, 5 to 5 is not.
    for (auto before = stocksBefore.begin(); const ProductData* product : DataManager::ProductAsset()->list) {
        if (product->total() > *before++) made_.insert(product->name);
    }
}

std::vector<std::string> Diary::NotMade(int level) const {
    std::vector<std::string> names;
    for (const ProductData* product : DataManager::ProductAsset()->list) {
        if (product->levelUnlock <= level && !made_.contains(product->name)) names.push_back(product->name);
    }
    return names;
}

void Diary::PrintSummary() const {
    std::vector<std::string> chores;
    for (const auto& [name, count] : chores_) chores.push_back(fmt::format("{} {}", name, count));
    fmt::print("Played for {}: {}\n", ClockText(Seconds()), ListText(chores));
    fmt::print("Longest time with nothing to do in the first half hour: {:.0f} s\n", longestEarlyIdle_);
    fmt::print("Levels that came with the one before: {}\n", ListText(doubleLevels_));
    fmt::print("Open products not yet made: {}\n", ListText(NotMade(level_)));
}

std::vector<std::string> Diary::PaceFaults() const {
    std::vector<std::string> faults;
    if (!doubleLevels_.empty()) faults.emplace_back("one action gave two levels");
    // The times hold only for a new farm.
    if (firstLevel_ > 1) return faults;
    for (const auto& [level, earliest, latest] : Milestones) {
        const auto reached = reachedAt_.find(level);
        // A level not reached is no fault, and the bounds themselves pass: level 10 is at fault at
        // 70 or 110 minutes, but not at 75.
        if (reached != reachedAt_.end() && (reached->second < earliest || reached->second > latest))
            faults.push_back(
                fmt::format("level {} is due between {} and {}", level, ClockText(earliest), ClockText(latest)));
    }
    // Exactly 60 seconds still passes.
    if (longestEarlyIdle_ > LongestEarlyIdle)
        faults.emplace_back("the first half hour has a minute with nothing to do");
    return faults;
}
