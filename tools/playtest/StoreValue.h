/// Entries of the preference store as scripts write and compare them. None stands for an absent entry: `null`.
#pragma once

#include <optional>
#include <string>

#include "engine/store/PrefValue.h"
#include "playtest/Script.h"

using StoreValue = std::optional<PrefValue>;

/// A real that the game stored as 0.1f reads as 0.1.
StoreValue Stored(const std::string& key);
/// 0 when absent. Throws for a text.
double StoredNumber(const std::string& key);

StoreValue ParseStoreValue(const Word& word);
std::string ToJson(const StoreValue& value);
/// Numbers compare with numbers and texts with texts; any other two values are just unequal.
bool Holds(const StoreValue& left, const std::string& comparison, const StoreValue& right);
