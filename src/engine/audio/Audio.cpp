/*
 * Keeps the time of each playing voice itself and sends the device a full description of what
 * should sound. In a frame, `Advance` moves the voices on, then `Output` sends the order and takes
 * back warnings and failures. Callers own the voices and this code only watches them, so a voice
 * that is let go drops out of the next order and the device stops it.
 */
#include "engine/audio/Audio.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundFile.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* Extension = ".flac";

}  // namespace

struct Audio::State {
    // Voices and callers hold references to these clips. A map's entries stay where they are when
    // others are added, so none may be erased while the engine runs.
    std::map<std::string, AudioClip> clips;
    std::unique_ptr<AudioDevice> device;
    std::vector<std::weak_ptr<Voice>> voices;
    std::uint64_t lastVoice = 0;
    bool isPaused = false;
    /// The device is asked for at the end of the first frame, after the window: without a display, the game says so
    /// before the sound libraries have their say about a missing sound card.
    bool isDeviceWanted = false;
    bool isMinimised = false;

    /// What the device should play now.
    MixOrder Order() const {
        MixOrder order{.isPaused = isPaused, .isLimiting = !isMinimised};
        for (const auto& entry : voices) {
            const auto voice = entry.lock();
            // Leaving a voice out is what ends it on the device, which drops the channels that an
            // order does not name.
            if (!voice || voice->IsOver()) continue;
            order.voices.push_back({.id = voice->id,
                                    .take = voice->take,
                                    .path = voice->clip.Path(),
                                    .length = voice->clip.Length(),
                                    .samplesGeneration = voice->clip.SamplesGeneration(),
                                    .time = voice->time,
                                    .gain = voice->gain,
                                    .pitch = voice->pitch,
                                    .loop = voice->loop,
                                    .isPaused = voice->isPaused});
        }
        return order;
    }

    /// Tells what went wrong on the device's side, and ends the voices that it could not play.
    void HearFromDevice() {
        for (const std::string& warning : device->TakeWarnings()) Log::Warning("{}", warning);
        for (const VoiceFailure& failure : device->TakeFailures()) {
            // Its file could be read when it was found, so it has been damaged since.
            Assets::ReportDamaged(failure.path, failure.problem);
            for (const auto& entry : voices) {
                const auto voice = entry.lock();
                if (!voice || voice->id != failure.id) continue;
                // A looping voice is never over, so the loop must go as well as the time being
                // moved to the end.
                voice->loop = false;
                voice->time = voice->clip.Length();
            }
        }
        // After this, `Output` stops at its check for a device, while `Advance` still moves the
        // voices on, so sounds end on time in silence.
        if (device->IsSilent()) device.reset();
    }
};

Audio::Audio(bool opensDevice) : state_(std::make_unique<State>()) { state_->isDeviceWanted = opensDevice; }

// Defined here because `State` is incomplete in the header, where `unique_ptr` could not delete
// it.
Audio::~Audio() = default;

AudioClip* Audio::FindClip(const std::string& resource) {
    auto& clips = Get().state_->clips;
    if (const auto found = clips.find(resource); found != clips.end()) return &found->second;
    // A missing file is not remembered, so the next call looks for it again.
    if (!Assets::Exists(resource + Extension)) return nullptr;

    const std::string path = Assets::PathOf(resource + Extension);
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole
    // name.
    const std::string name = resource.substr(resource.rfind('/') + 1);
    try {
        // `SoundFile` is opened before the entry is made, so a file that cannot be read leaves no
        // clip behind.
        return &clips.try_emplace(resource, name, path, static_cast<float>(SoundFile(path).Length())).first->second;
    } catch (const std::exception& error) {
        Assets::FailDamaged(path, error.what());
    }
}

AudioClip& Audio::LoadClip(const std::string& resource) {
    AudioClip* clip = FindClip(resource);
    if (!clip) Fail("there is no sound '{}': check its name against the recipes in assets/sounds", resource);
    return *clip;
}

std::vector<AudioClip*> Audio::LoadClips(const std::string& folder) {
    std::vector<AudioClip*> clips;
    for (const std::string& name : Assets::List(folder, Extension)) {
        // `FindClip` appends the extension, so the listed names must come without it: "tap" in
        // "Sounds" is asked for as "Sounds/tap".
        Guarded([&] { clips.push_back(&LoadClip(fmt::format("{}/{}", folder, name))); });
    }
    return clips;
}

std::shared_ptr<Voice> Audio::Start(AudioClip& clip, double startSeconds) {
    auto voice = std::make_shared<Voice>(clip, startSeconds, ++Get().state_->lastVoice);
    // The list holds only a weak reference, so a caller that drops the result ends the sound at
    // once.
    Get().state_->voices.push_back(voice);
    Get().played(clip.Name());
    return voice;
}

void Audio::Advance(double realSeconds) {
    // Comes first so that each `lock` below yields a voice, which is then used without a test.
    std::erase_if(state_->voices, [](const auto& voice) { return voice.expired(); });
    if (state_->isPaused) return;
    for (const auto& entry : state_->voices) {
        const auto voice = entry.lock();
        if (voice->isPaused || voice->IsOver()) continue;
        // Pitch alters how fast the clip is used up: at pitch 2, a frame of 0.1 s moves it 0.2 s.
        // A looping clip of 3 s that gets to 3.25 goes on from 0.25.
        voice->time += realSeconds * voice->pitch;
        if (voice->loop) voice->time = std::fmod(voice->time, voice->clip.Length());
    }
}

void Audio::Output() {
    // Returning before the exchange keeps the wish for a device, which is then opened in the first
    // frame that is not paused.
    if (state_->isPaused) return;
    if (std::exchange(state_->isDeviceWanted, false)) state_->device = std::make_unique<AudioDevice>();
    if (!state_->device) return;
    state_->device->Play(state_->Order());
    state_->HearFromDevice();
}

void Audio::SetPaused(bool isPaused) {
    state_->isPaused = isPaused;
    // The order goes out at once because `Output` sends nothing while paused, so the device would
    // otherwise play on.
    if (state_->device) state_->device->Play(state_->Order());
}

void Audio::SetMinimised(bool isMinimised) { state_->isMinimised = isMinimised; }

bool Audio::WasDeviceLeftBehind() { return AudioDevice::WasLeftBehind(); }
