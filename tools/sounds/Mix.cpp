/*
 * Lays notes into a stereo recording, adds the sound of a room and brings the result to its final
 * level as an effect or a loop. Notes may come in any order and overlap, since each is added to
 * what is there and the recording grows to hold it. The reverb works on the recording as it
 * stands, so it must follow the last note. Finishing leaves the recording itself unchanged and
 * sets the level last, once cutting or folding has settled which samples remain.
 */
#include "Mix.h"

namespace {

/// Leaves room for several effects over the music.
constexpr float PeakCeiling = 0.6f;

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The root mean square of the loudest stretch of `window` samples.
float Loudness(const Samples& samples, std::size_t window) {
    double energy = 0;
    double most = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        // The sample that leaves the window takes its energy with it, so one pass is enough. A
        // recording shorter than the window is still divided by the whole window and so counts as
        // quieter.
        if (index >= window) energy -= samples[index - window] * samples[index - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Normalise(Samples& samples, std::size_t window, float decibels) {
    // The smaller gain wins: a short, sharp sound meets the peak ceiling before its loudness
    // reaches the target.
    const float gain = std::min(FromDecibels(decibels) / Loudness(samples, window), PeakCeiling / Peak(samples));
    for (float& sample : samples) sample *= gain;
}

/// Delay lines that feed one another evenly and lose their treble as they go.
class Room {
public:
    static constexpr float DecaySeconds = 1.5f;

    Room() {
        for (const int length : {1123, 1409, 1693, 1951, 2281, 2593, 2903, 3271}) {
            // Within the decay time a sound goes round DecaySeconds * SampleRate / length times,
            // and its losses add up to 60 decibels. Longer lines lose more at each turn, so all
            // die away together.
            const float kept = FromDecibels(-60 * static_cast<float>(length) / SampleRate / DecaySeconds);
            lines_.push_back({DelayLine(Samples(length)), kept});
        }
        for (const int length : {149, 233, 379, 541}) diffusers_.emplace_back(Samples(length));
    }

    Vec2 Run(float input) {
        constexpr float Brightness = 0.45f;
        const float diffused = Diffuse(bassCut_.Run(input + Hum).high);
        float sum = 0;
        for (Line& line : lines_) {
            line.dulled = Lerp(line.dulled, line.delay.Oldest() * line.kept, Brightness);
            sum += line.dulled;
        }
        // Taking this from every line mixes them without changing their energy. With one line at 1
        // and seven at 0 it is 0.25: the lines get 0.75 and seven times -0.25, whose squares again
        // sum to 1. It needs the sum over all lines, hence the two loops.
        const float shared = 2 * sum / static_cast<float>(lines_.size());
        Vec2 output;
        for (std::size_t index = 0; index < lines_.size(); ++index) {
            Line& line = lines_[index];
            output[static_cast<int>(index % 2)] += line.dulled / 2;
            line.delay.Push(line.dulled - shared + (index % 4 < 2 ? diffused : -diffused) + Hum);
        }
        return output;
    }

private:
    /// Keeps silence away from the denormal numbers, which are slow.
    static constexpr float Hum = 1e-18f;

    struct Line {
        DelayLine delay;
        float kept;
        float dulled = 0;
    };

    float Diffuse(float sample) {
        constexpr float Feedback = 0.6f;
        for (DelayLine& diffuser : diffusers_) {
            const float fed = sample + Feedback * diffuser.Oldest();
            // An all-pass filter: it smears a click over time but keeps the strength of every
            // frequency. Both reads of the oldest sample must come before the push.
            sample = diffuser.Oldest() - Feedback * fed;
            diffuser.Push(fed);
        }
        return sample;
    }

    Filter bassCut_{180};
    std::vector<Line> lines_;
    std::vector<DelayLine> diffusers_;
};

}  // namespace

void Mix::Add(const Samples& note, double seconds, float gain, float pan) {
    const std::size_t start = ToFrames(seconds);
    const Vec2 sides = Direction(45 + 45 * pan) * gain;
    frames_.resize(std::max(frames_.size(), start + note.size()));
    for (std::size_t frame = 0; frame < note.size(); ++frame) frames_[start + frame] += sides * note[frame];
}

void Mix::AddReverb(float wet) {
    // Makes room for the last note to ring out.
    frames_.resize(frames_.size() + ToFrames(Room::DecaySeconds));
    Room room;
    for (Vec2& frame : frames_) frame += room.Run((frame.x + frame.y) / 2) * wet;
}

Samples Mix::ToEffect(float decibels) const {
    constexpr float RumbleHertz = 40;
    constexpr float InaudibleDecibels = -48;
    constexpr double MomentSeconds = 0.1;
    constexpr double FadeSeconds = 0.02;

    Samples samples;
    Filter rumble(RumbleHertz);
    for (const Vec2& frame : frames_) samples.push_back(rumble.Run(frame.x + frame.y).high);

    const float inaudible = Peak(samples) * FromDecibels(InaudibleDecibels);
    while (std::abs(samples.back()) < inaudible) samples.pop_back();
    const std::size_t fade = std::min(ToFrames(FadeSeconds), samples.size());
    // Runs backwards from the last sample, to smooth the step that the cut may have left.
    for (std::size_t left = 0; left < fade; ++left) {
        samples[samples.size() - 1 - left] *= Ease(static_cast<float>(left) / static_cast<float>(fade));
    }
    Normalise(samples, ToFrames(MomentSeconds), decibels);
    return samples;
}

Samples Mix::ToLoop(double seconds, float decibels) const {
    const std::size_t length = ToFrames(seconds);
    Samples samples(2 * length);
    for (std::size_t frame = 0; frame < frames_.size(); ++frame) {
        // Frames past the end wrap round: with a length of 100, frame 130 is added to frame 30, at
        // samples 60 and 61.
        samples[frame % length * 2] += frames_[frame].x;
        samples[frame % length * 2 + 1] += frames_[frame].y;
    }
    Normalise(samples, samples.size(), decibels);
    return samples;
}
