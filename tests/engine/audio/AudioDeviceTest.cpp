/*
 * Runs a real audio device on a silent driver and hands it the same list of voices repeatedly, as
 * a frame loop would. A voice that cannot be played must be reported once without silencing the
 * device, and closing must be quick.
 */
#include "engine/audio/AudioDevice.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/base/Assets.h"
#include "playtest/TemporaryFolder.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

TEST(AudioDeviceTest, TellsWhichVoiceItCannotPlayAndClosesAtOnce) {
    // The library's silent device, which opens on any machine.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const TemporaryFolder folder;
    const std::string broken = folder / "broken.flac";
    std::ofstream(broken) << "not a sound";
    const std::string wave = Assets::PathOf("Sounds/SingleWaveLoop.flac");

    std::vector<VoiceFailure> failures;
    auto device = std::make_unique<AudioDevice>();
    // Failures arrive some time after Play, so this polls for up to 500 * 10 ms = 5 seconds and
    // stops at the first.
    for (int tries = 0; tries < 500 && failures.empty(); ++tries) {
        // The broken voice is ordered again and again, as by every frame, but told of once.
        device->Play({.voices = {{.id = 1, .path = wave, .length = 1, .loop = true},
                                 {.id = 2, .path = broken, .length = 1},
                                 {.id = 3, .path = wave, .length = 1, .time = 0.5}}});
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (VoiceFailure& failure : device->TakeFailures()) failures.push_back(std::move(failure));
    }
    // Leaves time for a wrongly repeated report to turn up, which would break the match on exactly
    // one failure.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (VoiceFailure& failure : device->TakeFailures()) failures.push_back(std::move(failure));
    EXPECT_THAT(failures,
                ElementsAre(AllOf(Field(&VoiceFailure::id, 2), Field(&VoiceFailure::problem, HasSubstr(broken)))));
    EXPECT_FALSE(device->IsSilent());

    const auto closing = std::chrono::steady_clock::now();
    device.reset();
    // Voice 1 loops without end, so closing must cut it off and not wait for it to finish.
    EXPECT_LT(std::chrono::steady_clock::now() - closing, std::chrono::milliseconds(400));
    EXPECT_FALSE(AudioDevice::WasLeftBehind());
}

}  // namespace
