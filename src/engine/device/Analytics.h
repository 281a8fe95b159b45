/// The sink of analytics events: one line of JSON each, in analytics.jsonl beside the save. Nothing leaves the machine.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Service.h"
#include "engine/base/Signal.h"

using AnalyticsValue = std::variant<std::string, std::int64_t, double, bool>;
/// Parameters by name, in the order given: `{{"level", 3}, {"item", "Wheat"}}`.
using AnalyticsData = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics : public Service<Analytics> {
public:
    /// A file that would outgrow this becomes analytics.jsonl.old, in place of the one before.
    static constexpr std::uint64_t MaxFileBytes = 512 * 1024UL;

    /// Writes no file when `folder` is empty.
    explicit Analytics(const std::string& folder);

    /// Never fails: an event that cannot be written is dropped.
    static void Send(const std::string& name, const AnalyticsData& data = {});
    /// `data` as a JSON object.
    static std::string ToJson(const AnalyticsData& data);

    Signal<const std::string&, const AnalyticsData&> sent;

private:
    void Append(const std::string& line) const;

    std::string path_;
};
