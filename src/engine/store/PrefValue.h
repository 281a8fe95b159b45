/// What the preference store holds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

using PrefValue = std::variant<std::int64_t, double, std::string>;

/// Lets a key be looked up without copying it into a string.
struct PrefKeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};

using PrefEntries = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;
using PrefKeys = std::unordered_set<std::string, PrefKeyHash, std::equal_to<>>;

/// Whether a save shows less of the play than its last good copy, which makes it damaged. The game says what play is.
using PlayCheck = std::function<bool(const PrefEntries& save, const PrefEntries& copy)>;
