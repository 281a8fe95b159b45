#include "engine/audio/Audio.h"

#include <cmath>
#include <future>
#include <map>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Assets.h"

namespace {

constexpr const char* Extension = ".flac";

}  // namespace

Voice::Voice(AudioClip& playedClip, double startSeconds) : clip(playedClip), time(startSeconds) {}

Voice::~Voice() = default;

/// The device comes before the clips, whose samples it must outlast.
struct Audio::State {
    std::future<std::unique_ptr<AudioDevice>> opening;
    std::unique_ptr<AudioDevice> device;
    std::map<std::string, AudioClip> clips;
    std::vector<std::weak_ptr<Voice>> voices;
    bool isPaused = false;
    /// The device is asked for at the end of the first frame, after the window: without a display, the game says so
    /// before the sound libraries have their say about a missing sound card.
    bool isDeviceWanted = false;
    bool isMinimised = false;

    void TakeOpenedDevice() {
        if (std::exchange(isDeviceWanted, false)) opening = std::async(std::launch::async, AudioDevice::Open);
        if (!opening.valid() || opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        device = opening.get();
        if (!device) Log::Warning("No sound device could be opened: the game runs silently");
        if (device) device->SetLimiting(!isMinimised);
    }
};

Audio::Audio(bool opensDevice) : state_(std::make_unique<State>()) { state_->isDeviceWanted = opensDevice; }

Audio::~Audio() = default;

AudioClip* Audio::FindClip(const std::string& resource) {
    auto& clips = Get().state_->clips;
    if (const auto found = clips.find(resource); found != clips.end()) return &found->second;
    if (!Assets::Exists(resource + Extension)) return nullptr;

    const std::string path = Assets::PathOf(resource + Extension);
    const std::string name = resource.substr(resource.rfind('/') + 1);
    return &clips.try_emplace(resource, name, path, static_cast<float>(SoundFile(path).Length())).first->second;
}

AudioClip& Audio::LoadClip(const std::string& resource) {
    AudioClip* clip = FindClip(resource);
    if (!clip) Fail("there is no sound '{}': check its name against the recipes in assets/sounds", resource);
    return *clip;
}

std::vector<AudioClip*> Audio::LoadClips(const std::string& folder) {
    std::vector<AudioClip*> clips;
    for (const std::string& name : Assets::List(folder, Extension)) {
        Guarded([&] { clips.push_back(&LoadClip(fmt::format("{}/{}", folder, name))); });
    }
    return clips;
}

std::shared_ptr<Voice> Audio::Start(AudioClip& clip, double startSeconds) {
    auto voice = std::make_shared<Voice>(clip, startSeconds);
    Get().state_->voices.push_back(voice);
    Get().played(clip.Name());
    return voice;
}

void Audio::Advance(double realSeconds) {
    std::erase_if(state_->voices, [](const auto& voice) { return voice.expired(); });
    if (state_->isPaused) return;
    for (const auto& entry : state_->voices) {
        const auto voice = entry.lock();
        if (voice->isPaused || voice->IsOver()) continue;
        voice->time += realSeconds * voice->pitch;
        if (voice->loop) voice->time = std::fmod(voice->time, voice->clip.Length());
    }
}

void Audio::Output() {
    if (state_->isPaused) return;
    state_->TakeOpenedDevice();
    if (!state_->device) return;

    for (const auto& entry : state_->voices) {
        const auto voice = entry.lock();
        if (!voice) continue;
        if (voice->IsOver()) {
            voice->channel.reset();
            continue;
        }
        try {
            if (!voice->channel) voice->channel = std::make_unique<AudioChannel>(voice->clip, voice->time);
            voice->channel->Update({voice->gain, voice->pitch, voice->loop, voice->isPaused});
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            voice->loop = false;
            voice->time = voice->clip.Length();
        }
    }
}

void Audio::SetPaused(bool isPaused) {
    state_->isPaused = isPaused;
    if (state_->device) state_->device->SetPaused(isPaused);
}

void Audio::SetMinimised(bool isMinimised) {
    state_->isMinimised = isMinimised;
    if (state_->device) state_->device->SetLimiting(!isMinimised);
}
