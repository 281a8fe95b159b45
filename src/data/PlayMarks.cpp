#include "data/PlayMarks.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "data/Amounts.h"

namespace {

/// As `Prefs::GetInt` reads it: a whole number within `int`, or `absent`.
int IntOf(const PrefEntries& entries, std::string_view key, int absent) {
    const auto entry = entries.find(key);
    const auto* value = entry == entries.end() ? nullptr : std::get_if<std::int64_t>(&entry->second);
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : absent;
}

/// Each mark that grows with play, and what it reads when it is not there.
constexpr std::array<std::pair<std::string_view, int>, 4> Counts{{
    {"MaxStoreSilo", std::numeric_limits<int>::min()},
    {"MaxStoreStorage", std::numeric_limits<int>::min()},
    {"LevelStoreSilo", 0},
    {"LevelStoreStorage", 0},
}};

int LevelOf(const PrefEntries& entries) { return std::clamp(IntOf(entries, "LevelGame", 1), 1, MaxAmount); }

/// Stored once the game has been quit; its getter, "IsFirtOpen", is true while it reads 0.
bool HasQuit(const PrefEntries& entries) { return IntOf(entries, "IsFirtOpen", 0) != 0; }

/// A building keeps its entry once it has been placed, sold or not, and an area once opened stays open.
bool IsKept(const PrefEntries& entries, std::string_view key) {
    if (key.starts_with("TypeObject")) return entries.contains(key);
    if (key.starts_with("LockMap")) return IntOf(entries, key, 0) == 1;
    return true;
}

}  // namespace

bool PlayMarks::ShowsLessPlay(const PrefEntries& save, const PrefEntries& copy) {
    if (LevelOf(save) < LevelOf(copy) || (HasQuit(copy) && !HasQuit(save))) return true;
    for (const auto& [key, absent] : Counts) {
        if (IntOf(save, key, absent) < IntOf(copy, key, absent)) return true;
    }
    return std::ranges::any_of(
        copy, [&save, &copy](const auto& entry) { return IsKept(copy, entry.first) && !IsKept(save, entry.first); });
}
