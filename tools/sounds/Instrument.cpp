/*
 * Synthesises one note as the sum of its layers. Each `Layer` fills a buffer from its source and
 * then sends it through formants, filters and envelope, each stage working on what the one before
 * left in `samples_`. The layers share one random generator, so their order and the number of
 * values each draws affect the sound of those that follow.
 */
#include "Instrument.h"

#include <numeric>

namespace {

// Below 24000, half of `SampleRate`, above which a partial would fold back as a false lower tone.
constexpr float HighestHertz = 16000;
constexpr std::size_t FramesPerFilterTuning = 32;

float SecondsAt(std::size_t frame) { return static_cast<float>(frame) / SampleRate; }
/// What is left after `seconds` of a decay with this time constant; 0 stands for none.
float Decayed(float seconds, float decay) { return decay > 0 ? std::exp(-seconds / decay) : 1; }
// Takes cycles, not radians. Whole cycles are dropped while the value is still a double, as a
// float would lose precision late in a long note: 1000.25 becomes 0.25, which gives 1.
float Sine(double cycles) { return std::sin(Tau * static_cast<float>(cycles - std::floor(cycles))); }

/// One layer of one note.
class Layer {
public:
    // The buffer holds the release as well as the note: one second with the default release takes
    // about 49440 frames. `samples_` must stay declared after `release_`, which its size is
    // computed from.
    Layer(const Json& settings, float pitch, float seconds, Random& random)
        : settings_(settings),
          pitch_(pitch + settings.Float("transpose", 0)),
          seconds_(seconds),
          release_(settings.Float("release", 0.03f)),
          random_(random),
          samples_(ToFrames(seconds + release_)) {}

    // Can be called once only, since it moves the buffer out.
    Samples Render() {
        Generate();
        if (settings_.Has("formants")) ApplyFormants();
        ApplyFilter("lowpass", &Filter::Output::low);
        ApplyFilter("bandpass", &Filter::Output::band);
        ApplyFilter("highpass", &Filter::Output::high);
        ApplyEnvelope();
        return std::move(samples_);
    }

private:
    // Passes 1 during the release, where `Curve::At` clamps it and so holds the last value.
    float ShareAt(std::size_t frame) const { return SecondsAt(frame) / seconds_; }

    void Generate() {
        const std::string source = settings_["source"].Text();
        if (source == "sine") return GenerateSines();
        if (source == "saw") return GenerateSaw();
        if (source == "string") return GenerateString();
        if (source != "noise") settings_["source"].Reject("a source is sine, saw, string or noise");
        for (float& sample : samples_) sample = random_.Float(-1, 1);
    }

    /// The cycles gone by at each frame, and one frame beyond, with bend, vibrato and roughness.
    std::vector<double> Phases() {
        constexpr float RoughnessHertz = 70;
        constexpr float RoughnessGain = 25;  // Brings the filtered noise back to about one semitone.
        const Curve bend(settings_, "bend", 0);
        const Vec2 vibrato = settings_.Point("vibrato", {});
        const float roughness = settings_.Float("roughness", 0) * RoughnessGain;
        Filter wander(RoughnessHertz);

        std::vector<double> phases(samples_.size() + 1);
        for (std::size_t frame = 0; frame < samples_.size(); ++frame) {
            const float time = SecondsAt(frame);
            // Vibrato is a rate in hertz and a depth in semitones. It swells over its first three
            // cycles, so at 6 hertz it is full after half a second.
            const float wobble = vibrato.y * Sine(vibrato.x * time) * Ease(time * vibrato.x / 3);
            // A value is drawn even when the roughness is 0, so changing the roughness does not
            // shift the random values of later layers.
            const float rasp = roughness * wander.Run(random_.Float(-1, 1)).low;
            phases[frame + 1] = phases[frame] + ToHertz(pitch_ + bend.At(ShareAt(frame)) + wobble + rasp) / SampleRate;
        }
        return phases;
    }

    void GenerateSines() {
        std::vector<double> phases = Phases();
        if (settings_.Has("fm")) Modulate(phases, settings_["fm"]);
        if (!settings_.Has("partials")) AddPartial(phases, 1, 1, 0);
        for (const Json& partial : settings_.Items("partials")) {
            AddPartial(phases, partial.At(0).Float(), partial.At(1).Float(), partial.At(2).Float());
        }
    }

    static void Modulate(std::vector<double>& phases, const Json& fm) {
        const float ratio = fm["ratio"].Float();
        // The index is in radians and phases are in cycles: an index of 2 swings the phase by up
        // to 0.32 cycles. The modulator runs on the same phases, so it follows bend and vibrato.
        const float depth = fm["index"].Float() / Tau;
        const float decay = fm.Float("decay", 0);
        for (std::size_t frame = 0; frame < phases.size(); ++frame) {
            phases[frame] += depth * Decayed(SecondsAt(frame), decay) * Sine(phases[frame] * ratio);
        }
    }

    void AddPartial(const std::vector<double>& phases, float ratio, float gain, float decay) {
        // Judged by the pitch without bend or vibrato. At 440 hertz, ratio 36 gives 15840 and is
        // kept, while 40 gives 17600 and is left out.
        if (ToHertz(pitch_) * ratio > HighestHertz) return;
        for (std::size_t frame = 0; frame < samples_.size(); ++frame) {
            samples_[frame] += gain * Decayed(SecondsAt(frame), decay) * Sine(phases[frame] * ratio);
        }
    }

    /// The jump of each cycle is rounded over two frames, which keeps aliasing down.
    void GenerateSaw() {
        const std::vector<double> phases = Phases();
        for (std::size_t frame = 0; frame < samples_.size(); ++frame) {
            const double place = phases[frame] - std::floor(phases[frame]);
            const double step = phases[frame + 1] - phases[frame];
            // Only a frame within one step of the jump is changed. With a step of 0.01, place
            // 0.005 gives -0.99 + 0.25 = -0.74, and place 0.995 gives 0.74.
            const double afterJump = std::max(1 - place / step, 0.0);
            const double beforeJump = std::max(1 - (1 - place) / step, 0.0);
            samples_[frame] = static_cast<float>(2 * place - 1 + afterJump * afterJump - beforeJump * beforeJump);
        }
    }

    /// A string pulled aside near one end, with the scrape of the finger.
    Samples PluckedShape(std::size_t length) {
        const float pick = settings_.Float("pick", 0.2f);
        const float scrape = settings_.Float("scrape", 0.1f);
        Samples shape(length);
        for (std::size_t index = 0; index < length; ++index) {
            const float along = static_cast<float>(index) / static_cast<float>(length);
            // A triangle from 0 up to 2 at `pick` and back down, plus noise.
            shape[index] = 2 * std::min(along / pick, (1 - along) / (1 - pick)) + scrape * random_.Float(-1, 1);
        }
        // The loop in `GenerateString` passes a constant on at full strength, so an offset left in
        // here would never die away.
        const float mean = std::accumulate(shape.begin(), shape.end(), 0.f) / static_cast<float>(length);
        for (float& sample : shape) sample -= mean;
        return shape;
    }

    /// A delay of one period that is fed back through an average; an all-pass supplies the fraction of a frame.
    void GenerateString() {
        // The average of two neighbouring frames delays by half a frame, which is taken off the
        // period here.
        const float period = SampleRate / ToHertz(pitch_) - 0.5f;
        // The 0.1 keeps the fraction between 0.1 and 1.1, since at 0 `tuning` would be 1 and the
        // all-pass would ring on. At 440 hertz the period is 108.59, so `whole` is 108 and
        // `tuning` about 0.26.
        const float whole = std::floor(period - 0.1f);
        const float tuning = (1 - (period - whole)) / (1 + (period - whole));
        DelayLine string(PluckedShape(static_cast<std::size_t>(whole)));
        float previous = string.Oldest();
        float held = 0;
        for (float& sample : samples_) {
            sample = string.Oldest();
            const float average = (sample + std::exchange(previous, sample)) / 2;
            const float tuned = tuning * average + held;
            held = average - tuning * tuned;
            string.Push(tuned);
        }
    }

    Samples Filtered(const Curve& hertz, float q, float Filter::Output::*output) const {
        Filter filter;
        Samples result(samples_.size());
        for (std::size_t frame = 0; frame < result.size(); ++frame) {
            // Frame 0 is tuned too, so the filter's default tuning is never heard.
            if (frame % FramesPerFilterTuning == 0) filter.Tune(hertz.At(ShareAt(frame)), q);
            result[frame] = filter.Run(samples_[frame]).*output;
        }
        return result;
    }

    void ApplyFilter(const char* key, float Filter::Output::*output) {
        if (settings_.Has(key)) samples_ = Filtered(Curve(settings_[key]), settings_.Float("q", Filter::FlatQ), output);
    }

    /// Resonances side by side, as in a throat.
    void ApplyFormants() {
        // Each formant filters the same unchanged `samples_`; writing back inside the loop would
        // chain them instead.
        Samples sum(samples_.size());
        for (const Json& formant : settings_.Items("formants")) {
            const Samples band = Filtered(Curve(formant.At(0)), formant.At(1).Float(), &Filter::Output::band);
            const float gain = formant.At(2).Float();
            for (std::size_t frame = 0; frame < sum.size(); ++frame) sum[frame] += gain * band[frame];
        }
        samples_ = std::move(sum);
    }

    void ApplyEnvelope() {
        const Curve gain(settings_, "gain", 1);
        const float attack = settings_.Float("attack", 0.003f);
        const float decay = settings_.Float("decay", 0);
        const Vec2 tremolo = settings_.Point("tremolo", {});
        for (std::size_t frame = 0; frame < samples_.size(); ++frame) {
            const float time = SecondsAt(frame);
            // The second factor stays 1 until `seconds_`, as `Ease` clamps negative shares to 0,
            // and then falls to 0 over the release, passing one half midway.
            const float ends = Ease(time / attack) * (1 - Ease((time - seconds_) / release_));
            // Swings between 1 and 1 minus the depth, so tremolo only ever lowers the level for
            // depths from 0 to 1.
            const float flutter = 1 - tremolo.y * (0.5f - 0.5f * Sine(tremolo.x * time));
            samples_[frame] *= gain.At(ShareAt(frame)) * ends * flutter * Decayed(time, decay);
        }
    }

    Json settings_;
    float pitch_;
    float seconds_;
    float release_;
    Random& random_;
    Samples samples_;
};

}  // namespace

Samples RenderNote(const Json& instrument, float pitch, float seconds, Random& random) {
    Samples note;
    for (const Json& settings : instrument.Items()) {
        const Samples layer = Layer(settings, pitch, seconds, random).Render();
        // Releases differ between layers, so the note grows to the longest one and the new frames
        // start at 0. The sum is not limited and may go beyond 1.
        note.resize(std::max(note.size(), layer.size()));
        for (std::size_t frame = 0; frame < layer.size(); ++frame) note[frame] += layer[frame];
    }
    return note;
}
