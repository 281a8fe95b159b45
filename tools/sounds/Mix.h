/// A stereo recording that notes are laid into, and its finishing as an effect or as a loop.
#pragma once

#include "Dsp.h"

class Mix {
public:
    /// `pan` runs from -1, left, to 1.
    void Add(const Samples& note, double seconds, float gain, float pan);
    /// A small warm room. `wet` is its share beside the dry sound.
    void AddReverb(float wet);

    /// Mono, cut where it has died away, with its loudest moment at `decibels` or its peak at the ceiling.
    Samples ToEffect(float decibels) const;
    /// Interleaved stereo with an average level of `decibels`. What rings on after `seconds` is laid over the start.
    Samples ToLoop(double seconds, float decibels) const;

private:
    std::vector<Vec2> frames_;
};
