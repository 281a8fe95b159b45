/*
 * Writes each event as a line of JSON and then announces it through `sent`. Listeners hear of an
 * event even when there is no file or the line was dropped.
 */
#include "engine/device/Analytics.h"

#include <cmath>
#include <cstdio>

#include "engine/base/Json.h"
#include "engine/device/Device.h"
#include "engine/store/Files.h"

namespace {

struct ValueWriter {
    std::string operator()(const std::string& text) const { return Json::Quote(text); }
    // JSON has no notation for infinity or NaN.
    std::string operator()(double real) const { return std::isfinite(real) ? fmt::format("{}", real) : "null"; }
    std::string operator()(auto plain) const { return fmt::format("{}", plain); }
};

}  // namespace

Analytics::Analytics(const std::string& folder) : path_(folder.empty() ? "" : Files::Join(folder, "analytics.jsonl")) {}

void Analytics::Send(const std::string& name, const AnalyticsData& data) {
    const Analytics& analytics = Get();
    if (!analytics.path_.empty()) {
        analytics.Append(fmt::format("{{\"time\":\"{}\",\"name\":{},\"data\":{}}}\n", Device::Now().Text(),
                                     Json::Quote(name), ToJson(data)));
    }
    analytics.sent(name, data);
}

std::string Analytics::ToJson(const AnalyticsData& data) {
    std::string members;
    for (const auto& [name, value] : data) {
        // The comma goes before each member but the first, so no data at all gives "{}".
        members +=
            fmt::format("{}{}:{}", members.empty() ? "" : ",", Json::Quote(name), std::visit(ValueWriter{}, value));
    }
    return "{" + members + "}";
}

void Analytics::Append(const std::string& line) const {
    // Measured before writing, so a line is never split between files: at 524,200 bytes, a line of
    // 100 would pass the limit of 524,288 and starts a new file. A failed rename is ignored, and
    // the line then joins the old file.
    if (Files::Size(path_) + line.size() > MaxFileBytes) std::rename(path_.c_str(), (path_ + ".old").c_str());
    try {
        Files::Append(path_, line);
    } catch (const std::exception& error) {
        Log::Info("an analytics event was dropped: {}", error.what());
    }
}
