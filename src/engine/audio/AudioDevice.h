/// The system's sound output. A thread of its own opens the device and makes every call to it, so that a device that
/// hangs, in opening, mixing or closing, never holds up a frame or the end of the game. Only this folder uses these.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

/// One voice as the device should play it.
struct VoiceOrder {
    /// A voice keeps its number for life; its take changes when it is to start afresh at `time`.
    std::uint64_t id = 0;
    std::uint32_t take = 0;
    std::string path;
    /// The clip's, in seconds: longer clips are read from their file as they play, shorter ones decoded once and kept.
    float length = 0;
    /// Changes when the clip's decoded samples are let go, so that the next play decodes them again.
    std::uint32_t samplesGeneration = 0;
    /// In seconds into the clip: where a new take starts.
    double time = 0;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool isPaused = false;
};

/// Everything the device should play, as the last frame left it. A voice that is left out falls silent.
struct MixOrder {
    std::vector<VoiceOrder> voices;
    bool isPaused = false;
    /// Whether the output limiter, which keeps a loud mix from clipping, is on. It takes about half of the mixing time.
    /// A device that has none, or that the user's settings keep without one, ignores this.
    bool isLimiting = true;
};

/// A voice that the device could not play, and why.
struct VoiceFailure {
    std::uint64_t id = 0;
    std::string path;
    std::string problem;
};

class AudioDevice {
public:
    /// Starts opening the system's default device in the background.
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    /// Closes the device, waiting a moment at most: a device that does not answer by then, or has not opened yet, is
    /// left to its thread.
    ~AudioDevice();

    /// Hands the device what to play from now on. Never waits for the device.
    void Play(MixOrder order);
    /// The voices that failed since the last call.
    std::vector<VoiceFailure> TakeFailures();
    /// What went wrong with the device itself since the last call, such as that there is none.
    std::vector<std::string> TakeWarnings();
    /// Whether it turned out that there is no device, so that nothing will be heard.
    bool IsSilent();

    /// Whether a device was left to a thread that did not answer. That thread may still be inside the sound library,
    /// so the process should then end without the libraries' own teardown, which could wait for it.
    static bool WasLeftBehind();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};
