/// Owns the engine's parts and runs them in order, one frame at a time. It has no window and reads no clock: whoever
/// drives it says how much time has passed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/device/DateTime.h"
#include "engine/device/DeviceInfo.h"
#include "engine/store/PrefValue.h"

struct EngineOptions {
    Vec2i screenSize{1280, 720};
    std::uint64_t seed = 1;
    /// The folder of save.db. When empty, the store lives in memory only.
    std::string saveFolder;
    /// The game's rule for a save that has lost play; without one, only an empty save has.
    PlayCheck showsLessPlay;
    /// Where the simulated clock starts; none for the system's clock.
    std::optional<DateTime> clock = DateTime{2027, 3, 10, 9, 0, 0};
    DeviceInfo device;
    /// Without the device, sounds keep their timing but are not heard.
    bool opensSoundDevice = false;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    /// Without `Quit` this is like a kill: nothing after the last frame is stored.
    ~Engine();

    void RunFrame(double realSeconds);
    /// Paints and shows the scene as it stands, between frames: a splash can be up while the start goes on.
    static void ShowPicture();
    /// The application went to the background, or came back.
    void SetPaused(bool isPaused);
    /// The window was minimised, or shown again. The game plays on either way.
    void SetMinimised(bool isMinimised);
    /// Makes the quit call, destroys the scenes and commits what that wrote.
    void Quit();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
