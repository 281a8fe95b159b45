/// An ingredient or a material, and how many of it are needed.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"

struct Requirement {
    std::string name;
    int count = 0;

    bool operator==(const Requirement&) const = default;
};

/// From `[{"name": ..., "count": ...}]` under `key`; none when the key is absent.
inline std::vector<Requirement> ReadRequirements(const Json& record, std::string_view key) {
    std::vector<Requirement> requirements;
    for (const Json& item : record.Items(key)) requirements.push_back({item.Text("name", ""), item.Int("count", 0)});
    return requirements;
}
