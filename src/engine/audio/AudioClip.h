/// A sound among the assets. Finding one reads only its length: a short clip is decoded when it is first heard, and a
/// long one is streamed from its file.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Handle.h"

class AudioClip : public Tracked {
public:
    /// Clips come from `Audio::FindClip` and its kin.
    AudioClip(std::string name, std::string path, float length)
        : name_(std::move(name)), path_(std::move(path)), length_(length) {}

    /// The file's name, without folder and extension.
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    /// In seconds.
    float Length() const { return length_; }

    /// Frees the decoded samples once nothing plays them; the next play decodes them again.
    void ReleaseData() { ++samplesGeneration_; }
    /// Counts the times that `ReleaseData` was called.
    std::uint32_t SamplesGeneration() const { return samplesGeneration_; }

private:
    std::string name_;
    std::string path_;
    float length_;
    std::uint32_t samplesGeneration_ = 0;
};
