/*
 * Decodes a sound through libsndfile into interleaved 16-bit samples, from the start or from
 * wherever `Seek` last moved the file's position.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"

SoundFile::SoundFile(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) Fail("cannot read the sound {} ({})", path, sf_strerror(nullptr));
    // Owned before the checks below, so that a throw from them still closes the file.
    file_.reset(file, sf_close);
    if (info.channels > 2 || info.frames <= 0) Fail("the sound {} must be mono or stereo, and not empty", path);
    channels_ = info.channels;
    rate_ = info.samplerate;
    frames_ = info.frames;
}

void SoundFile::Seek(double seconds) {
    // Kept on an existing frame: in a file of 44100 frames at 44100 Hz, seeking to 2 seconds gives
    // 88200, cut to 44099.
    const auto frame = std::clamp(static_cast<std::int64_t>(seconds * rate_), std::int64_t{0}, frames_ - 1);
    sf_seek(static_cast<SNDFILE*>(file_.get()), frame, SEEK_SET);
}

std::vector<std::int16_t> SoundFile::Read(std::int64_t frames) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * channels_));
    const sf_count_t read = sf_readf_short(static_cast<SNDFILE*>(file_.get()), samples.data(), frames);
    samples.resize(static_cast<std::size_t>(read * channels_));
    return samples;
}
