/// A sound file that is open for decoding.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SoundFile {
public:
    /// Throws, naming the file, when it cannot be read or is not a mono or stereo sound.
    explicit SoundFile(const std::string& path);

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    std::int64_t Frames() const { return frames_; }
    double Length() const { return static_cast<double>(frames_) / rate_; }

    void Seek(double seconds);
    /// The next frames, channels interleaved; fewer at the end of the file, and none after it.
    std::vector<std::int16_t> Read(std::int64_t frames);

private:
    std::shared_ptr<void> file_;
    int channels_ = 0;
    int rate_ = 0;
    std::int64_t frames_ = 0;
};
