/// The machine and the application, as the game sees them: clock, language, folders and the ways out of the game.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Service.h"
#include "engine/device/DateTime.h"
#include "engine/device/DeviceInfo.h"

class Device : public Service<Device> {
public:
    /// Without `clock` the system's is read. Without `dataFolder` a temporary one is made on demand.
    Device(DeviceInfo description, std::optional<DateTime> clock, std::string dataFolder);
    ~Device();

    // ---- The clock

    /// The local date and time.
    static DateTime Now();
    /// Seconds since 1970 in universal time, which neither summer time nor travel moves.
    static std::int64_t AbsoluteSeconds();
    /// From here on the clock is simulated: it shows `time` now, and advances with the frames.
    static void SetClock(DateTime time);
    /// Moves the simulated clock on without a frame, as time in the background does.
    static void AdvanceClock(double seconds) { Get().simulatedStart_.value() += seconds; }

    // ---- The machine

    static const DeviceInfo& Info() { return Get().info; }
    static bool IsEditor() {
        return Info().platform == Platform::MacEditor || Info().platform == Platform::WindowsEditor;
    }
    /// The system language without its region: "en", "vi". Chinese is "zh-Hans", "zh-Hant" or plain "zh".
    static std::string Language();
    static std::string DesktopFolder();

    // ---- The application

    static std::string ProductName() { return "Clover Acres"; }
    static std::string Version();
    /// The folder of the save, for the game's other files too.
    static const std::string& PersistentDataPath();

    static void Vibrate() { ++Get().vibrations; }
    /// Hands the address to the system's browser or mail program. Throws when it is no address, or that fails.
    static void OpenUrl(const std::string& url);
    /// The application quits after this frame.
    static void RequestQuit() { Get().isQuitRequested = true; }

    /// The window fills in what only it can know; a test may change any of it.
    DeviceInfo info;
    bool autorotatesToLandscapeLeft = true;
    bool autorotatesToLandscapeRight = true;
    bool isQuitRequested = false;
    /// How many were asked for. A desktop has nothing to shake.
    int vibrations = 0;
    /// Installed by the window. Without one, addresses are only added to `openedUrls`.
    std::function<void(const std::string&)> urlOpener;
    std::vector<std::string> openedUrls;

private:
    std::optional<double> simulatedStart_;  // The clock's seconds when the frames' real time was 0.
    std::string dataFolder_;
    bool ownsDataFolder_ = false;
};
