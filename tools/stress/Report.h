/// What one process of a stress run tells the one that started it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

using Tally = std::map<std::string, std::int64_t>;

/// The names of the counts that a run's summary leads with.
namespace Counted {
inline const std::string Actions = "monkey actions";
inline const std::string Kills = "kills";
inline const std::string DamagedSaves = "damaged saves";
inline const std::string Faults = "faults";
}  // namespace Counted

struct Report {
    /// How often each thing happened.
    Tally counts;
    /// Empty when all went well.
    std::string fault;

    // How the game stood when the process ended. Times are seconds on the game's clock.
    std::int64_t clock = 0;
    /// See `Books::holdings`.
    Tally holdings;
    /// When each countdown on the farm ends; the time now for one that has.
    Tally deadlines;
    bool isInTutorial = false;
    bool isPressing = false;
};

inline void AddTo(Tally& sum, const Tally& more) {
    for (const auto& [name, count] : more) sum[name] += count;
}

inline std::int64_t CountOf(const Tally& tally, const std::string& name) {
    const auto entry = tally.find(name);
    return entry == tally.end() ? 0 : entry->second;
}
