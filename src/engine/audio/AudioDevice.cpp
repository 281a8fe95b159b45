#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fmt/core.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/audio/SoundFile.h"

namespace {

/// Longer clips are streamed.
constexpr float LongestDecodedSeconds = 8;
// Two seconds wait in a stream's queue, which outlasts the slowest frame.
constexpr int ChunksPerSecond = 4;
constexpr std::size_t QueuedChunks = 8;
/// OpenAL takes no pitch of zero.
constexpr float LowestPitch = 0.01f;
/// Between frames, streams are still fed this often.
constexpr auto FeedingInterval = std::chrono::milliseconds(50);
/// How long the end of the game waits for an open device to close. Closing takes a few milliseconds when it works.
constexpr auto ClosingTime = std::chrono::milliseconds(500);
/// The sound servers come before JACK, whose client can hang for good on a lock that a killed program left behind.
/// A trailing comma lets the library try the rest after these.
constexpr const char* DriverOrder = "pipewire,pulse,alsa,sndio,oss,jack,";

std::atomic<bool> isAnyLeftBehind = false;

/// Decoded samples in the device's keeping.
struct SampleBuffer {
    SampleBuffer(const SoundFile& file, const std::vector<std::int16_t>& samples) {
        alGenBuffers(1, &id);
        alBufferData(id, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), file.Rate());
    }
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;
    ~SampleBuffer() { alDeleteBuffers(1, &id); }

    ALuint id = 0;
};

/// One take of a voice on the device. It starts paused, and falls silent when it is destroyed.
class Channel {
public:
    /// A short clip plays `samples`; a long one, which has none, is streamed from its file.
    Channel(const VoiceOrder& order, std::shared_ptr<SampleBuffer> samples) : samples_(std::move(samples)) {
        if (!samples_) {
            stream_.emplace(order.path);
            stream_->Seek(order.time);
        }
        alGenSources(1, &source_);
        if (stream_) return;
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(samples_->id));
        alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(order.time));
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() { alDeleteSources(1, &source_); }

    /// Often enough to keep a stream fed.
    void Update(const VoiceOrder& order) {
        alSourcef(source_, AL_GAIN, std::clamp(order.gain, 0.f, 1.f));
        alSourcef(source_, AL_PITCH, std::max(order.pitch, LowestPitch));
        // Read before feeding: starting a stopped source replays its whole queue, so that must hold only new chunks.
        const int state = Query(AL_SOURCE_STATE);
        if (stream_) {
            Feed(order.loop);
        } else {
            alSourcei(source_, AL_LOOPING, order.loop);
        }

        if (order.isPaused) {
            if (state == AL_PLAYING) alSourcePause(source_);
        } else if (state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && !chunks_.empty())) {
            alSourcePlay(source_);
        }
    }

private:
    int Query(int property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    void Feed(bool loop) {
        for (int spent = Query(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
            ALuint id = 0;
            alSourceUnqueueBuffers(source_, 1, &id);
            chunks_.erase(chunks_.begin());
        }
        const int chunkFrames = stream_->Rate() / ChunksPerSecond;
        while (chunks_.size() < QueuedChunks) {
            std::vector<std::int16_t> samples = stream_->Read(chunkFrames);
            if (samples.empty() && loop) {
                stream_->Seek(0);
                samples = stream_->Read(chunkFrames);
            }
            if (samples.empty()) return;
            chunks_.push_back(std::make_unique<SampleBuffer>(*stream_, samples));
            alSourceQueueBuffers(source_, 1, &chunks_.back()->id);
        }
    }

    unsigned source_ = 0;
    std::shared_ptr<SampleBuffer> samples_;
    std::optional<SoundFile> stream_;
    std::vector<std::unique_ptr<SampleBuffer>> chunks_;  // In the order of the source's queue.
};

/// The open device and what plays on it. Lives on the device's thread alone.
class Mixer {
public:
    /// Throws when there is no device. May never return, with a sound server that hangs.
    Mixer() {
        if (!device_) throw std::runtime_error("No sound device could be opened: the game runs silently");
        // Nothing is placed in space, so headphone processing would only colour the sound.
        constexpr ALCint Attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
        context_.reset(alcCreateContext(device_.get(), Attributes));
        if (!context_ || !alcMakeContextCurrent(context_.get())) {
            throw std::runtime_error("The sound device could not be set up: the game runs silently");
        }

        ALCint limiter = ALC_FALSE;
        // Resetting the device comes with the headphone extension.
        if (alcIsExtensionPresent(device_.get(), "ALC_SOFT_HRTF") &&
            alcIsExtensionPresent(device_.get(), "ALC_SOFT_output_limiter")) {
            alcGetIntegerv(device_.get(), ALC_OUTPUT_LIMITER_SOFT, 1, &limiter);
        }
        canLimit_ = isLimiting_ = limiter == ALC_TRUE;
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() {
        channels_.clear();
        samples_.clear();
        alcMakeContextCurrent(nullptr);
    }

    /// Brings the device in line with `order`; what cannot be played goes to `failures`, once.
    void Play(const MixOrder& order, std::vector<VoiceFailure>& failures, std::vector<std::string>& warnings) {
        SetPaused(order.isPaused);
        if (order.isPaused) return;
        SetLimiting(order.isLimiting, warnings);

        std::set<std::uint64_t> ordered;
        for (const VoiceOrder& voice : order.voices) {
            ordered.insert(voice.id);
            if (failed_.contains(voice.id)) continue;
            try {
                Take& take = channels_[voice.id];
                if (!take.channel || take.number != voice.take) {
                    take.channel.reset();
                    take.channel = std::make_unique<Channel>(voice, SamplesOf(voice));
                    take.number = voice.take;
                }
                take.channel->Update(voice);
            } catch (const std::exception& error) {
                channels_.erase(voice.id);
                failed_.insert(voice.id);
                failures.push_back({voice.id, voice.path, error.what()});
            }
        }
        std::erase_if(channels_, [&](const auto& entry) { return !ordered.contains(entry.first); });
        std::erase_if(failed_, [&](std::uint64_t id) { return !ordered.contains(id); });
    }

private:
    struct Take {
        std::uint32_t number = 0;
        std::unique_ptr<Channel> channel;
    };
    struct Decoded {
        std::uint32_t generation = 0;
        std::shared_ptr<SampleBuffer> buffer;
    };

    /// None for a clip that is streamed.
    std::shared_ptr<SampleBuffer> SamplesOf(const VoiceOrder& voice) {
        if (voice.length > LongestDecodedSeconds) return nullptr;
        Decoded& decoded = samples_[voice.path];
        if (!decoded.buffer || decoded.generation != voice.samplesGeneration) {
            // Takes that play the earlier samples keep them until they end.
            decoded.buffer.reset();
            SoundFile file(voice.path);
            decoded.buffer = std::make_shared<SampleBuffer>(file, file.Read(file.Frames()));
            decoded.generation = voice.samplesGeneration;
        }
        return decoded.buffer;
    }

    void SetPaused(bool isPaused) {
        if (isPaused_ == isPaused) return;
        isPaused_ = isPaused;
        (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_.get());
    }

    /// A change restarts the output, which may drop the few milliseconds that were on their way.
    void SetLimiting(bool isLimiting, std::vector<std::string>& warnings) {
        if (!canLimit_ || isLimiting_ == isLimiting || isLimitingRefused_) return;
        const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT,
                                     isLimiting ? ALC_TRUE : ALC_FALSE, 0};
        if (alcResetDeviceSOFT(device_.get(), attributes)) {
            isLimiting_ = isLimiting;
        } else {
            isLimitingRefused_ = true;
            warnings.push_back(fmt::format("The sound device refused a reset: its output limiter stays {}",
                                           isLimiting_ ? "on" : "off"));
        }
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_{alcOpenDevice(nullptr), alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context_{nullptr, alcDestroyContext};
    /// Before the channels, which play them.
    std::map<std::string, Decoded> samples_;
    std::map<std::uint64_t, Take> channels_;
    std::set<std::uint64_t> failed_;
    bool isPaused_ = false;
    /// Whether it limited when it opened, as the user's settings may say it should not: only then is that changed.
    bool canLimit_ = false;
    bool isLimiting_ = false;
    bool isLimitingRefused_ = false;
};

}  // namespace

/// What the game's thread and the device's share, under `mutex`, which neither holds while it calls the device. The
/// device's thread keeps its own share, so that it may outlive the game's side.
struct AudioDevice::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    MixOrder order;
    bool hasOrder = false;
    bool isOpen = false;
    bool isClosing = false;
    bool isDone = false;
    std::vector<VoiceFailure> failures;
    std::vector<std::string> warnings;
    bool isSilent = false;

    void Run() {
        std::optional<Mixer> mixer;
        try {
            mixer.emplace();
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex);
            warnings.emplace_back(error.what());
            isSilent = isDone = true;
            changed.notify_all();
            return;
        }

        {
            const std::lock_guard lock(mutex);
            isOpen = true;
        }
        MixOrder playing;
        std::vector<VoiceFailure> failed;
        std::vector<std::string> noticed;
        for (;;) {
            {
                std::unique_lock lock(mutex);
                std::ranges::move(failed, std::back_inserter(failures));
                std::ranges::move(noticed, std::back_inserter(warnings));
                failed.clear();
                noticed.clear();
                changed.wait_for(lock, FeedingInterval, [this] { return hasOrder || isClosing; });
                if (isClosing) break;
                if (std::exchange(hasOrder, false)) playing = std::move(order);
            }
            mixer->Play(playing, failed, noticed);
        }
        mixer.reset();
        const std::lock_guard lock(mutex);
        isDone = true;
        changed.notify_all();
    }
};

AudioDevice::AudioDevice() : shared_(std::make_shared<Shared>()) {
    // Read when the library first opens a device; one the user names stays.
    setenv("ALSOFT_DRIVERS", DriverOrder, 0);
    thread_ = std::thread([shared = shared_] { shared->Run(); });
}

AudioDevice::~AudioDevice() {
    std::unique_lock lock(shared_->mutex);
    shared_->isClosing = true;
    shared_->changed.notify_all();
    // A device that has not opened yet has nothing to lose, and may never open.
    const auto isDone = [this] { return shared_->isDone; };
    if (isDone() || (shared_->isOpen && shared_->changed.wait_for(lock, ClosingTime, isDone))) {
        lock.unlock();
        thread_.join();
    } else {
        isAnyLeftBehind = true;
        thread_.detach();
    }
}

void AudioDevice::Play(MixOrder order) {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->order = std::move(order);
        shared_->hasOrder = true;
    }
    shared_->changed.notify_all();
}

std::vector<VoiceFailure> AudioDevice::TakeFailures() {
    const std::lock_guard lock(shared_->mutex);
    return std::exchange(shared_->failures, {});
}

std::vector<std::string> AudioDevice::TakeWarnings() {
    const std::lock_guard lock(shared_->mutex);
    return std::exchange(shared_->warnings, {});
}

bool AudioDevice::IsSilent() {
    const std::lock_guard lock(shared_->mutex);
    return shared_->isSilent;
}

bool AudioDevice::WasLeftBehind() { return isAnyLeftBehind; }
