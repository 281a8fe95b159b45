/// Reads the text in which recipes write notes and chords: "G4 B4:.5 r:.5 C4+E4:2 |" and "G Em Am,D7".
#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"

/// Notes that start together. A rest has none.
struct Step {
    std::vector<std::string> notes;
    float beat;
    float beats;
};

/// With `beatsPerBar`, every bar line and the end must fall on a whole bar.
std::vector<Step> ReadSteps(const Json& text, int beatsPerBar = 0);
/// "C4" is 60; "F#3", "Bb5".
int ReadPitch(const std::string& note);

class Chord {
public:
    /// A root, then "m" for minor and "7" for a seventh.
    explicit Chord(const std::string& name);

    /// The pitch of a degree (1, 3, 5, 7, and 8, 10, 12 above), the root being the first at or above `lowest`. Without
    /// a seventh, 7 is the octave.
    int Tone(int degree, int lowest) const;

private:
    int root_;
    bool isMinor_;
    bool hasSeventh_;
};

/// For each bar, the chords that share it equally.
std::vector<std::vector<Chord>> ReadChords(const Json& text);
