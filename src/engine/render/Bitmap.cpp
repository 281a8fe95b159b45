/*
 * Creates, pastes and converts pictures in memory, leaving the PNG format to libpng's simplified
 * interface. Rows are packed without gaps, which is what the row stride of 0 tells libpng in both
 * directions. Saving encodes the whole picture before it opens the file, so a failed encoding
 * leaves an existing file alone.
 */
#include "engine/render/Bitmap.h"

#include <png.h>

#include <fstream>

#include "engine/base/Log.h"

namespace {

constexpr png_uint_32 LongestSide = 16384;

}  // namespace

// A negative side counts as 0, so a size of (-3, 5) gives an empty picture.
Bitmap::Bitmap(Vec2i size, Pixel fill)
    : size_(std::max(size.x, 0), std::max(size.y, 0)), pixels_(static_cast<std::size_t>(size_.x * size_.y), fill) {}

Bitmap Bitmap::DecodePng(std::string_view bytes, std::string_view source) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        // The header alone gives the size, so this check comes before memory is taken for the
        // pixels. The image must be freed by hand here, as the finishing read that would release
        // it is not reached.
        if (std::max(image.width, image.height) > LongestSide) {
            png_image_free(&image);
            Fail("{} is more than {} pixels across", source, LongestSide);
        }
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(Vec2i(image.width, image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels_.data(), 0, nullptr)) return bitmap;
    }
    Fail("{} is not a sound PNG file: {}", source, static_cast<const char*>(image.message));
}

std::string Bitmap::EncodePng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size_.x),
                    .height = static_cast<png_uint_32>(size_.y),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (IsEmpty()) Fail("cannot encode an empty picture");
    // This is an upper bound. Writing sets length to the bytes really used, and the rest is cut
    // off at the end.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &length, 0, pixels_.data(), 0, nullptr)) {
        Fail("cannot encode the picture: {}", static_cast<const char*>(image.message));
    }
    return bytes.substr(0, length);
}

void Bitmap::SavePng(const std::string& path) const {
    const std::string bytes = EncodePng();
    std::ofstream file(path, std::ios::binary);
    // Flushing here brings out errors, such as a full disk, that would pass unnoticed when the
    // file closes.
    if (!(file << bytes).flush()) Fail("cannot write {}: check that its folder exists and has room", path);
}

// Clips to the target first: a source 4 wide at x -1 gives left 0 and width 3, read from its
// column 1.
void Bitmap::Paste(const Bitmap& source, Vec2i corner) {
    const int left = std::max(corner.x, 0);
    const int width = std::min(corner.x + source.size_.x, size_.x) - left;
    if (width <= 0) return;
    for (int y = std::max(corner.y, 0); y < std::min(corner.y + source.size_.y, size_.y); ++y) {
        std::copy_n(&source.At(left - corner.x, y - corner.y), width, &At(left, y));
    }
}
