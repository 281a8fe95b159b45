/// The synthesiser's small building blocks: curves, a filter and a delay line.
#pragma once

#include <vector>

#include "engine/base/Json.h"

using Samples = std::vector<float>;

constexpr int SampleRate = 48000;
constexpr float Tau = 2 * Pi;

inline std::size_t ToFrames(double seconds) { return static_cast<std::size_t>(std::max(seconds, 0.0) * SampleRate); }
inline float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }
/// Pitches are in semitones, with middle C at 60.
inline float ToHertz(float pitch) { return 440 * std::exp2((pitch - 69) / 12); }
/// From 0 to 1 without a corner at either end.
inline float Ease(float share) { return 0.5f - 0.5f * std::cos(Pi * Clamp01(share)); }

/// A value over the length of a note: one number, or a list of evenly spaced ones.
class Curve {
public:
    explicit Curve(const Json& json) {
        for (const Json& value : json.IsNumber() ? std::vector{json} : json.Items()) values_.push_back(value.Float());
        if (values_.empty()) json.Reject("a curve needs at least one value");
    }
    Curve(const Json& owner, const char* key, float absent)
        : values_(owner.Has(key) ? Curve(owner[key]).values_ : Samples{absent}) {}

    float At(float share) const {
        const float place = Clamp01(share) * static_cast<float>(values_.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        return Lerp(values_[index], values_[std::min(index + 1, values_.size() - 1)], place - std::floor(place));
    }

private:
    Samples values_;
};

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    static constexpr float FlatQ = 0.707f;

    explicit Filter(float hertz = 1000, float q = FlatQ) { Tune(hertz, q); }

    void Tune(float hertz, float q) {
        slope_ = std::tan(Pi * hertz / SampleRate);
        damping_ = 1 / q;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    Output Run(float input) {
        const float high = (input - (slope_ + damping_) * first_ - second_) * scale_;
        const float band = slope_ * high + first_;
        const float low = slope_ * band + second_;
        first_ = slope_ * high + band;
        second_ = slope_ * band + low;
        return {low, band * damping_, high};
    }

private:
    float slope_ = 0;
    float damping_ = 0;
    float scale_ = 0;
    float first_ = 0;
    float second_ = 0;
};

class DelayLine {
public:
    explicit DelayLine(Samples contents) : samples_(std::move(contents)) {}

    float Oldest() const { return samples_[next_]; }
    void Push(float sample) {
        samples_[next_] = sample;
        if (++next_ == samples_.size()) next_ = 0;
    }

private:
    Samples samples_;
    std::size_t next_ = 0;
};
