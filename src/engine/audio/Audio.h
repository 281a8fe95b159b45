/// Owns the clips and the sound device. What plays, and how far it has come, follows the engine's real-time clock
/// alone, so the game behaves the same with a device, without one, and while one is still opening.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Service.h"
#include "engine/base/Signal.h"

/// One playing of a clip. Whoever asked for it owns it, and ends it by letting go.
struct Voice {
    Voice(AudioClip& playedClip, double startSeconds, std::uint64_t number)
        : clip(playedClip), time(startSeconds), id(number) {}

    bool IsOver() const { return !loop && time >= clip.Length(); }
    /// The device plays it afresh from `time`.
    void Restart() { ++take; }

    AudioClip& clip;
    double time;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool isPaused = false;
    /// Unique among the voices of a run.
    std::uint64_t id;
    std::uint32_t take = 0;
};

class Audio : public Service<Audio> {
public:
    /// The device opens in the background, from the first frame on. A system without one plays silently.
    explicit Audio(bool opensDevice);
    ~Audio();

    /// `resource` is a path inside the asset folder, without the extension: "Sounds/tap". None when there is no such
    /// file. The same resource always gives the same clip, which lasts as long as the engine.
    static AudioClip* FindClip(const std::string& resource);
    /// Like `FindClip`, but throws when there is none.
    static AudioClip& LoadClip(const std::string& resource);
    /// Every clip directly in `folder`, sorted by name.
    static std::vector<AudioClip*> LoadClips(const std::string& folder);

    static std::shared_ptr<Voice> Start(AudioClip& clip, double startSeconds = 0);
    /// Tells the name of each clip that starts.
    Signal<const std::string&> played;

    /// At the start of a frame: moves every voice on.
    void Advance(double realSeconds);
    /// At the end of a frame: hands the voices' state to the device.
    void Output();
    void SetPaused(bool isPaused);
    /// Minimised, the game plays on but is seldom heard except for its music, which never reaches full scale. So the
    /// device then mixes without its limiter, which halves its work.
    void SetMinimised(bool isMinimised);

    /// Whether a sound device that hung was left behind at the end: the process should then end at once, without the
    /// teardown of the libraries, which could wait for it.
    static bool WasDeviceLeftBehind();

private:
    struct State;
    std::unique_ptr<State> state_;
};
