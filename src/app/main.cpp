#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/LaunchOptions.h"
#include "app/StartFailure.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/device/Host.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Alert.h"
#include "engine/runtime/MainLoop.h"
#include "engine/runtime/Window.h"
#include "engine/ui/Canvas.h"
#include "scenes/theme/Style.h"

namespace {

/// Smaller, the interface would be drawn below the scale at which it is legible.
Vec2i SmallestWindow() {
    const Vec2 size = CanvasScaler::Rule{}.reference * Theme::SmallestScale;
    return {static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

void Play(LaunchOptions options) {
    if (options.engine.saveFolder.empty()) options.engine.saveFolder = Host::SaveFolder();
    Engine engine(WithGameRules(options.engine));
    Window window(SmallestWindow());
    window.SetIcon(Sprite::Named("title/app_icon"));
    RunMainLoop(engine, window, [&options] { StartGame(options.game); });
}

/// The save is stored and let go by now. A sound device that hung may still hold a thread inside its library, whose
/// teardown at exit could wait for it for good, so then the process ends without that teardown.
int Finish(int status) {
    if (!Audio::WasDeviceLeftBehind()) return status;
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        LaunchOptions options{.engine = {.clock = std::nullopt, .device = Host::Describe(), .opensSoundDevice = true},
                              .game = {.variant = BuildMarketing::CLOVER_DEFAULT_VARIANT}};
        CLI::App parser("Clover Acres, a farm game with three puzzle mini-games.", "clover-acres");
        options.Declare(parser);
        if (const std::optional<int> status = ParseArguments(parser, {argv + 1, argv + argc})) return *status;

        Log::SetConsoleLevel(LogLevel::Warning);
        Play(options);
        return Finish(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        ReportStartFailure(error.what(), ShowAlert);
        return Finish(EXIT_FAILURE);
    }
}
