/*
 * Answers the game's questions about clock, language and folders, and passes addresses out. The
 * clock has two sources: the system's, or a simulated start plus the real time of the frames.
 * `AbsoluteSeconds` chooses between them and `Now` builds on it, so both follow `SetClock` at
 * once.
 */
#include "engine/device/Device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <ctime>

#include "engine/store/Files.h"
#include "engine/time/Time.h"

namespace {

/// Sixty frames of a sixtieth may add up to a hair under a second.
constexpr double ClockSlack = 1e-5;

}  // namespace

std::string_view NameOf(DeviceOrientation orientation) {
    constexpr std::array Names{"Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight",
                               "FaceUp",  "FaceDown"};
    // The names must keep the order of the enumerators; `at` throws for a value beyond them.
    return Names.at(static_cast<std::size_t>(orientation));
}

Device::Device(DeviceInfo description, std::optional<DateTime> clock, std::string dataFolder)
    : info(std::move(description)), dataFolder_(std::move(dataFolder)) {
    // This goes through `Get`, which works here because the base constructor has already
    // registered the object.
    if (clock) SetClock(*clock);
}

Device::~Device() {
    // Only a temporary folder made here is deleted; one given by the caller stays.
    if (ownsDataFolder_) Files::DeleteFolder(dataFolder_);
}

DateTime Device::Now() {
    const std::time_t now = AbsoluteSeconds();
    std::tm zone{};
    // A simulated clock already shows local time, so `zone` stays zero and adds no offset.
    if (!Get().simulatedStart_) localtime_r(&now, &zone);
    return DateTime::FromSeconds(now + zone.tm_gmtoff);
}

std::int64_t Device::AbsoluteSeconds() {
    const std::optional<double> start = Get().simulatedStart_;
    return start ? static_cast<std::int64_t>(std::floor(*start + Time::RealNow() + ClockSlack)) : std::time(nullptr);
}

void Device::SetClock(DateTime time) {
    // Takes off the time already run: 1000 set at real time 40 stores 960, and five seconds later
    // the clock reads 960 + 45 = 1005.
    Get().simulatedStart_ = static_cast<double>(time.ToSeconds()) - Time::RealNow();
}

std::string Device::Language() {
    std::string locale = Info().language;
    for (char& letter : locale) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // With no separator, `find_first_of` gives `npos` and the whole name is kept.
    std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language != "zh") return language;

    const auto has = [&locale](const char* part) { return locale.find(part) != std::string::npos; };
    // The script is tested before the regions of the other kind, so "zh-Hans-HK" is simplified
    // despite its "hk".
    if (has("hans") || has("cn") || has("sg")) return "zh-Hans";
    return has("hant") || has("tw") || has("hk") || has("mo") ? "zh-Hant" : "zh";
}

std::string Device::DesktopFolder() {
    return Info().desktopFolder.empty() ? PersistentDataPath() : Info().desktopFolder;
}

std::string Device::Version() { return CLOVER_VERSION; }

const std::string& Device::PersistentDataPath() {
    Device& device = Get();
    // Made once and remembered, so that every caller gets the same folder.
    if (device.dataFolder_.empty()) {
        device.dataFolder_ = Files::MakeTemporaryFolder();
        device.ownsDataFolder_ = true;
    }
    return device.dataFolder_;
}

// An empty address fails as well, because its `url[0]` is the null character and not a letter.
void Device::OpenUrl(const std::string& url) {
    // Without a scheme the opener would take the text for a file, or for one of its own options.
    if (!std::isalpha(static_cast<unsigned char>(url[0])) || url.find(':') == std::string::npos) {
        Fail("\"{}\" is not an address", url);
    }
    Device& device = Get();
    if (device.urlOpener) {
        device.urlOpener(url);
    } else {
        device.openedUrls.push_back(url);
    }
}
