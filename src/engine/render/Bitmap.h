/// A picture in memory: 8-bit RGBA with straight alpha, in rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color) {
        const auto byte = [](float channel) {
            return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.f) * 255 + 0.5f : 0);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    Color ToColor() const { return Color{1.f * r, 1.f * g, 1.f * b, 1.f * a} * (1.f / 255); }
    bool operator==(const Pixel&) const = default;
};

class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Pixel fill = {});

    /// Throws, naming `source`, when the bytes are not a PNG picture.
    static Bitmap DecodePng(std::string_view bytes, std::string_view source = "the picture");
    std::string EncodePng() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    Vec2i Size() const { return size_; }
    bool IsEmpty() const { return pixels_.empty(); }
    Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }
    const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }

    /// Copies `source` in, with its top left corner at `corner`. What falls outside is dropped.
    void Paste(const Bitmap& source, Vec2i corner);

    bool operator==(const Bitmap&) const = default;

private:
    Vec2i size_;
    std::vector<Pixel> pixels_;
};
