/*
 * Turns the text of recipes into timed steps, pitches and chords. Text is first cut into words at
 * spaces, and empty pieces are dropped, so extra spaces used for alignment do no harm. Notes stay
 * text within a step, because the caller may read them as pitches or as degrees of a chord. A
 * chord knows only its root within the octave until it is asked for a tone above some lowest
 * pitch.
 */
#include "Notation.h"

#include <sstream>

#include "engine/base/Log.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

/// Long passages are written as a list of lines.
std::vector<std::string> Words(const Json& text) {
    std::string joined;
    for (const Json& line : text.IsText() ? std::vector{text} : text.Items()) joined += line.Text() + ' ';
    return Split(joined, ' ');
}

int SemitonesAboveC(const std::string& name) {
    // The place of a letter in this string is its distance from C in semitones; the dots stand for
    // the black keys. "Bb" gives 11 - 1 = 10.
    const std::size_t letter = std::string_view("C.D.EF.G.A.B").find(name.at(0));
    if (letter == std::string_view::npos) Fail("'{}' must start with a letter from A to G", name);
    return static_cast<int>(letter) + (name[1] == '#') - (name[1] == 'b');
}

}  // namespace

std::vector<Step> ReadSteps(const Json& text, int beatsPerBar) {
    std::vector<Step> steps;
    float beat = 0;
    const auto checkBar = [&] {
        // Beats are counted from the start of the text, not of the bar. The remainder is the
        // distance to the nearest whole bar, so rounding errors on either side of it pass.
        if (beatsPerBar > 0 && std::abs(std::remainder(beat, static_cast<float>(beatsPerBar))) > 1e-3f) {
            text.Reject(fmt::format("the bar that ends at beat {} does not have {} beats", beat, beatsPerBar));
        }
    };
    for (const std::string& word : Words(text)) {
        if (word == "|") {
            checkBar();
            continue;
        }
        const std::vector<std::string> halves = Split(word, ':');
        const float beats = halves.size() > 1 ? std::stof(halves[1]) : 1;
        steps.push_back({halves.at(0) == "r" ? std::vector<std::string>{} : Split(halves[0], '+'), beat, beats});
        beat += beats;
    }
    checkBar();
    return steps;
}

int ReadPitch(const std::string& note) {
    const int octave = note.back() - '0';
    if (octave < 0 || octave > 9) Fail("the note '{}' must end in its octave, as in C4", note);
    return SemitonesAboveC(note) + 12 * (octave + 1);
}

Chord::Chord(const std::string& name)
    : root_(SemitonesAboveC(name)), isMinor_(name.find('m') != std::string::npos), hasSeventh_(name.ends_with('7')) {}

int Chord::Tone(int degree, int lowest) const {
    // The doubled remainder keeps the distance from `lowest` between 0 and 11 even when the
    // difference is negative. For G, 7, above 60: -53 % 12 is -5, which becomes 7, so the root is
    // 67. Degree 10 adds an octave and is then treated as 3.
    const int root = lowest + ((root_ - lowest) % 12 + 12) % 12 + (degree - 1) / 7 * 12;
    switch ((degree - 1) % 7 + 1) {
        case 1: return root;
        case 3: return root + (isMinor_ ? 3 : 4);
        case 5: return root + 7;
        case 7: return root + (hasSeventh_ ? 10 : 12);
        default: Fail("{} is not a degree of a chord: use 1, 3, 5, 7, 8, 10 or 12", degree);
    }
}

std::vector<std::vector<Chord>> ReadChords(const Json& text) {
    std::vector<std::vector<Chord>> bars;
    for (const std::string& word : Words(text)) {
        const std::vector<std::string> names = Split(word, ',');
        bars.emplace_back(names.begin(), names.end());
    }
    return bars;
}
