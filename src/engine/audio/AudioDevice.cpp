#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

namespace {

/// Longer clips are streamed.
constexpr float LongestDecodedSeconds = 8;
// Two seconds wait in a stream's queue, which outlasts the slowest frame.
constexpr int ChunksPerSecond = 4;
constexpr std::size_t QueuedChunks = 8;
/// OpenAL takes no pitch of zero.
constexpr float LowestPitch = 0.01f;

}  // namespace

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

struct AudioDevice::Native {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{alcOpenDevice(nullptr), alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    /// Whether it limited when it opened, as the user's settings may say it should not: only then is that changed.
    bool canLimit = false;
    bool isLimiting = false;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    auto native = std::make_unique<Native>();
    ALCdevice* device = native->device.get();
    if (!device) return nullptr;
    // Nothing is placed in space, so headphone processing would only colour the sound.
    constexpr ALCint Attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    native->context.reset(alcCreateContext(device, Attributes));
    if (!native->context || !alcMakeContextCurrent(native->context.get())) return nullptr;

    ALCint limiter = ALC_FALSE;
    // Resetting the device comes with the headphone extension.
    if (alcIsExtensionPresent(device, "ALC_SOFT_HRTF") && alcIsExtensionPresent(device, "ALC_SOFT_output_limiter")) {
        alcGetIntegerv(device, ALC_OUTPUT_LIMITER_SOFT, 1, &limiter);
    }
    native->canLimit = native->isLimiting = limiter == ALC_TRUE;

    std::unique_ptr<AudioDevice> opened(new AudioDevice);
    opened->native_ = std::move(native);
    return opened;
}

AudioDevice::~AudioDevice() { alcMakeContextCurrent(nullptr); }

void AudioDevice::SetPaused(bool isPaused) {
    (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(native_->device.get());
}

void AudioDevice::SetLimiting(bool isLimiting) {
    if (!native_->canLimit || native_->isLimiting == isLimiting) return;
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, isLimiting ? ALC_TRUE : ALC_FALSE,
                                 0};
    if (alcResetDeviceSOFT(native_->device.get(), attributes)) {
        native_->isLimiting = isLimiting;
    } else {
        Log::Warning("The sound device refused a reset: its output limiter stays {}",
                     native_->isLimiting ? "on" : "off");
    }
}

AudioChannel::AudioChannel(AudioClip& clip, double startSeconds) {
    if (clip.Length() > LongestDecodedSeconds) {
        stream_.emplace(clip.Path());
        stream_->Seek(startSeconds);
    } else if (!clip.samples_) {
        SoundFile file(clip.Path());
        clip.samples_ = std::make_shared<SampleBuffer>(file, file.Read(file.Frames()));
    }

    alGenSources(1, &source_);
    if (stream_) return;
    samples_ = clip.samples_;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(samples_->id));
    alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(startSeconds));
}

AudioChannel::~AudioChannel() { alDeleteSources(1, &source_); }

void AudioChannel::Update(const Settings& settings) {
    alSourcef(source_, AL_GAIN, std::clamp(settings.gain, 0.f, 1.f));
    alSourcef(source_, AL_PITCH, std::max(settings.pitch, LowestPitch));
    // Read before feeding: starting a stopped source replays its whole queue, so that must hold only new chunks.
    const int state = Query(AL_SOURCE_STATE);
    if (stream_) {
        Feed(settings.loop);
    } else {
        alSourcei(source_, AL_LOOPING, settings.loop);
    }

    if (settings.isPaused) {
        if (state == AL_PLAYING) alSourcePause(source_);
    } else if (state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && !chunks_.empty())) {
        alSourcePlay(source_);
    }
}

int AudioChannel::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

void AudioChannel::Feed(bool loop) {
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
