/// The system's sound output, and the channels that play on it. Only this folder uses these.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/SoundFile.h"

class AudioClip;
struct SampleBuffer;

class AudioDevice {
public:
    /// None when the system has no output. May take a while, and may run on any thread.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    void SetPaused(bool isPaused);
    /// Whether the output limiter, which keeps a loud mix from clipping, is on. It takes about half of the mixing time.
    /// A device that has none, or that the user's settings keep without one, ignores this. A change restarts the
    /// output, which may drop the few milliseconds that were on their way.
    void SetLimiting(bool isLimiting);

private:
    AudioDevice() = default;

    struct Native;
    std::unique_ptr<Native> native_;
};

/// One clip on its way to the open device. It starts paused, and falls silent when it is destroyed.
class AudioChannel {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool isPaused = false;
    };

    AudioChannel(AudioClip& clip, double startSeconds);
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel();

    /// Once a frame; this also keeps a stream fed.
    void Update(const Settings& settings);

private:
    int Query(int property) const;
    void Feed(bool loop);

    unsigned source_ = 0;
    std::shared_ptr<SampleBuffer> samples_;
    std::optional<SoundFile> stream_;
    std::vector<std::unique_ptr<SampleBuffer>> chunks_;  // In the order of the source's queue.
};
