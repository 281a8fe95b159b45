/*
 * Performs recipes by reading their notes, rendering each through its instrument and laying it
 * into a mix, which then gets its reverb and its final level. An effect places its parts by
 * seconds, while a track is played by a band that walks through the sections and turns beats into
 * seconds. Chance comes from one generator for each recipe, drawn from in a fixed order, so an
 * added, removed or moved draw changes whatever is drawn after it.
 */
#include "Recipes.h"

#include <map>
#include <tuple>

#include "Instrument.h"
#include "Mix.h"
#include "Notation.h"

namespace {

constexpr float EffectDecibels = -16;
constexpr float TrackDecibels = -27;

/// A part names a shared instrument or spells out its own.
Json InstrumentOf(const Json& part, const Json& instruments) {
    const Json instrument = part["instrument"];
    return instrument.IsText() ? instruments[instrument.Text()] : instrument;
}

/// Plays the part's notes once, or as a crowd: `count` times, each take later, detuned and softer by chance.
void PlayEffectPart(const Json& part, const Json& instrument, Mix& mix, Random& random) {
    const int count = part.Int("count", 1);
    const float spread = part.Float("spread", 0);
    const float detune = part.Float("detune", 0);
    const Curve gain(part, "gain", 1);
    for (int take = 0; take < count; ++take) {
        // Each take falls at random within its own slice of the spread, so the crowd is uneven but
        // leaves no large gaps. With a count of 4, take 1 lies between 0.25 and 0.5.
        const float share = (static_cast<float>(take) + random.Float(0, 1)) / static_cast<float>(count);
        const float start = part.Float("at", 0) + share * spread;
        // Drawn once for a take, so that the notes of a chord stay in tune with one another.
        const float offset = random.Float(-detune, detune);
        const float strength = gain.At(share) * (count > 1 ? random.Float(0.5f, 1) : 1);
        for (const Step& step : ReadSteps(part["notes"])) {
            for (const std::string& note : step.notes) {
                const float pitch = static_cast<float>(ReadPitch(note)) + offset;
                // Beats serve as seconds here: "C4:.5 E4" holds C4 for half a second and starts E4
                // at 0.5.
                mix.Add(RenderNote(instrument, pitch, step.beats, random), start + step.beat, strength, 0);
            }
        }
    }
}

/// Plays a score's sections one after another.
class Band {
public:
    Band(const Json& score, const Json& instruments)
        : score_(score),
          instruments_(instruments),
          beatsPerBar_(score["beatsPerBar"].Int()),
          beatSeconds_(60 / score["tempo"].Float()),
          swing_(score.Float("swing", 0)) {}

    // Meant to run once for each band, since the mix and the section's beat carry on from where
    // they stand.
    Samples Perform() {
        for (const Json& entry : score_["form"].Items()) {
            const Json section = score_["sections"][entry["section"].Text()];
            // Read even if all the players have tunes, because the number of chord bars sets the
            // length of the section.
            const auto bars = ReadChords(section["chords"]);
            for (const Json& name : entry["players"].Items()) {
                const Json player = score_["players"][name.Text()];
                if (player.Has("pattern")) {
                    Accompany(player, bars);
                } else {
                    PlayTune(player, section["tune"]);
                }
            }
            // Moves on only after the last player, so that all players of a section start
            // together.
            sectionBeat_ += static_cast<float>(bars.size() * beatsPerBar_);
        }
        mix_.AddReverb(score_["reverb"].Float());
        return mix_.ToLoop(SecondsAt(sectionBeat_), TrackDecibels);
    }

private:
    /// Swing delays the middle of each beat.
    double SecondsAt(float beat) const {
        // The delay is `swing_` at the half beat, half of that at the quarters and nothing on the
        // beat. With a swing of 0.1 at 120 beats a minute, beat 2.5 sounds as 2.6, at 1.3 seconds
        // instead of 1.25. A swing below 0.5 keeps notes in order.
        const float within = beat - std::floor(beat);
        return static_cast<double>(beat + swing_ * (1 - std::abs(2 * within - 1))) * beatSeconds_;
    }

    void PlayTune(const Json& player, const Json& tune) {
        for (const Step& step : ReadSteps(tune, beatsPerBar_)) {
            for (const std::string& note : step.notes) Play(player, ReadPitch(note), step.beat, step.beats);
        }
    }

    /// Repeats the player's one-bar pattern of chord degrees.
    void Accompany(const Json& player, const std::vector<std::vector<Chord>>& bars) {
        constexpr float StrumBeats = 0.02f;
        const int lowest = ReadPitch(player.Text("lowest", "C4"));
        const bool isClose = player.Bool("close", false);
        const std::vector<Step> pattern = ReadSteps(player["pattern"], beatsPerBar_);
        const auto barBeats = static_cast<float>(beatsPerBar_);
        for (std::size_t bar = 0; bar < bars.size(); ++bar) {
            for (const Step& step : pattern) {
                // Finds which of the bar's chords sounds at this step: beat 2 of 4 with two chords
                // gives 1, the second. A step beyond the first bar of the pattern makes `at`
                // throw.
                const float place = step.beat / barBeats * static_cast<float>(bars[bar].size());
                const Chord& chord = bars[bar].at(static_cast<std::size_t>(place));
                float beat = static_cast<float>(bar) * barBeats + step.beat;
                for (const std::string& degree : step.notes) {
                    const int tone = chord.Tone(std::stoi(degree), lowest);
                    // Close voicing folds tones into the octave above `lowest`: with 60, the fifth
                    // of G moves from 74 down to 62. Tones are never below `lowest`, so the
                    // remainder is not negative.
                    Play(player, isClose ? lowest + (tone - lowest) % 12 : tone, beat, step.beats);
                    // The notes of a chord follow one another slightly, as on a strummed string
                    // instrument.
                    beat += StrumBeats;
                }
            }
        }
    }

    /// As a person would: a little late, a little uneven, and softer off the beat.
    void Play(const Json& player, int pitch, float beat, float beats) {
        constexpr float LatestSeconds = 0.01f;
        constexpr float OffbeatStrength = 0.8f;
        const float seconds = beats * beatSeconds_ * player.Float("hold", 1);
        pitch += player.Int("transpose", 0);
        // A note is rendered the first time it is needed, and an empty entry means that it has not
        // been. The length in the key is taken before swing and chance, so that repeats find the
        // same entry; they differ only in strength and start.
        Samples& note = notes_[{player["instrument"].Dump(), pitch, seconds}];
        if (note.empty()) {
            note = RenderNote(InstrumentOf(player, instruments_), static_cast<float>(pitch), seconds, random_);
        }
        // The margin of 0.2 lets the later notes of a strummed chord still count as on the beat.
        // Off the beat the strength lies between 0.68 and 0.8.
        const float strength = random_.Float(0.85f, 1) * (beat - std::floor(beat) < 0.2f ? 1 : OffbeatStrength);
        const double start = SecondsAt(sectionBeat_ + beat) + random_.Float(0, LatestSeconds);
        mix_.Add(note, start, player["gain"].Float() * strength, player.Float("pan", 0));
    }

    Json score_;
    Json instruments_;
    int beatsPerBar_;
    float beatSeconds_;
    float swing_;
    float sectionBeat_ = 0;
    Mix mix_;
    Random random_;
    std::map<std::tuple<std::string, int, float>, Samples> notes_;  // By instrument, pitch and length.
};

}  // namespace

Samples RenderEffect(const Json& recipe, const Json& instruments) {
    Mix mix;
    Random random;
    for (const Json& part : recipe["parts"].Items()) PlayEffectPart(part, InstrumentOf(part, instruments), mix, random);
    mix.AddReverb(recipe.Float("reverb", 0));
    // The recipe's level is relative: -6 aims at -22 decibels.
    return mix.ToEffect(EffectDecibels + recipe.Float("level", 0));
}

Samples RenderTrack(const Json& score, const Json& instruments) { return Band(score, instruments).Perform(); }
