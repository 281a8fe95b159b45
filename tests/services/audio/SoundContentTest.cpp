/*
 * Reads the shipped sound clips as 16-bit samples and measures them. Levels gives the loudness of
 * each stretch and ExpectHeadroom bounds the peak. Both serve the short effects and the long music
 * tracks, which differ in window and limits; tracks are also checked where their end meets their
 * start.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundFile.h"
#include "services/audio/Sounds.h"
#include "support/EngineTest.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using Pcm = std::vector<std::int16_t>;

constexpr int FullScale = 32768;

/// In decibels below full scale, for each whole stretch of `window` samples.
std::vector<double> Levels(const Pcm& samples, std::size_t window) {
    std::vector<double> levels;
    // A last stretch shorter than the window is left out, so fewer samples than one window give no
    // levels.
    for (std::size_t start = 0; start + window <= samples.size(); start += window) {
        // Starting at 1 keeps a silent stretch finite, since the logarithm of zero is minus
        // infinity.
        double energy = 1;
        for (std::size_t index = start; index < start + window; ++index) energy += samples[index] * samples[index];
        levels.push_back(20 * std::log10(std::sqrt(energy / static_cast<double>(window)) / FullScale));
    }
    return levels;
}

void ExpectHeadroom(const Pcm& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The signs promote both samples to int, so -32768 can be negated and std::max sees one type.
    // The limit is 22937.6.
    EXPECT_LT(std::max(-lowest, +highest), FullScale * 0.7);
}

class SoundContentTest : public EngineTest {};

TEST_F(SoundContentTest, TheNamedEffectsAreExactlyTheRenderedOnes) {
    std::vector<std::string> rendered;
    for (const AudioClip* clip : Audio::LoadClips("Sounds")) rendered.push_back(clip->Name());
    EXPECT_THAT(rendered, testing::UnorderedElementsAreArray(Sounds::All));
}

TEST_F(SoundContentTest, EffectsAreShortEvenAndFreeOfClicks) {
    for (const AudioClip* clip : Audio::LoadClips("Sounds")) {
        SCOPED_TRACE(clip->Name());
        SoundFile file(clip->Path());
        const Pcm samples = file.Read(file.Frames());
        EXPECT_LT(file.Length(), 3.5);
        ExpectHeadroom(samples);
        // Only the loudest stretch counts, so a quiet tail is allowed. At 44100 samples a second
        // the window is 1764 samples.
        EXPECT_THAT(std::ranges::max(Levels(samples, file.Rate() / 25)), AllOf(Ge(-26), Le(-12)));
        for (std::size_t index = 0; index < 4; ++index) {
            // The integer division gives 163, the bound for the first and last four samples.
            EXPECT_LT(std::abs(samples[index]), FullScale / 200);
            EXPECT_LT(std::abs(samples[samples.size() - 1 - index]), FullScale / 200);
        }
    }
}

TEST_F(SoundContentTest, TracksAreLongEvenAndLoopWithoutASeam) {
    for (const char* track : Tracks::All) {
        SCOPED_TRACE(track);
        SoundFile file(Audio::LoadClip(track).Path());
        ASSERT_EQ(file.Channels(), 2);
        EXPECT_GE(file.Length(), 30);
        const Pcm samples = file.Read(file.Frames());
        ExpectHeadroom(samples);
        // Four seconds of two interleaved channels, which is why the channel count is asserted
        // first.
        EXPECT_THAT(Levels(samples, static_cast<std::size_t>(file.Rate()) * 2 * 4),
                    testing::Each(AllOf(Ge(-33), Le(-23))));

        // Across the seam each channel bends no more sharply than it does just before.
        const auto at = [&](std::size_t index) { return samples[index % samples.size()]; };
        // A step of two stays within one channel. A straight line gives 0, and a jump at the seam
        // gives a large value.
        const auto bend = [&](std::size_t index) { return std::abs(at(index - 2) - 2 * at(index) + at(index + 2)); };
        const std::size_t end = samples.size();
        int usual = 0;
        // Stops at end - 3, whose bend reads the last sample, so nothing here wraps round to the
        // start.
        for (std::size_t index = end - 2000; index < end - 2; ++index) usual = std::max(usual, bend(index));
        for (std::size_t index = end - 2; index < end + 2; ++index) EXPECT_LE(bend(index), 2 * usual);
    }
}

}  // namespace
