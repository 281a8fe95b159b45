/*
 * Turns an SVG file into two trimmed pictures with their outlines, one at full and one at reduced
 * resolution. Read lets librsvg parse the file and takes the view box, the borders and the density
 * from the text of the root tag; CutOut then does the same work for each resolution. The order
 * inside CutOut matters: pixels are straightened, then bled, and only then copied with their
 * padding, so that the padding gets the bled colours. Pixels count y downwards and the results
 * count it upwards, so every position passes through one conversion. A failure ends the reading
 * through Fail.
 */
#include "atlas/Drawing.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "atlas/Hull.h"
#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteData.h"

namespace {

/// The `count` numbers of an attribute of the root element; none when it is absent.
std::vector<float> RootNumbers(const std::string& svg, const std::string& attribute, std::size_t count) {
    const std::size_t root = svg.find("<svg");
    const std::size_t start = svg.find(attribute + "=", root);
    // An absent attribute gives npos, which is never below the end of the tag. A match behind the
    // first '>' belongs to a child element and does not count either.
    if (start >= svg.find('>', root)) return {};
    const std::size_t quote = start + attribute.size() + 1;
    // The closing quote is searched with the same character that opened the value, so both kinds
    // work. A value of "-50,-80 100 120" becomes four numbers once the comma is a space.
    std::string text = svg.substr(quote + 1, svg.find(svg[quote], quote + 1) - quote - 1);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    for (float number; stream >> number;) numbers.push_back(number);
    // Reading stops at the first thing that is not a number, so "1 2 x 4" ends with two numbers
    // and fails here too.
    if (numbers.size() != count) Fail("{} must hold {} number(s)", attribute, count);
    return numbers;
}

[[noreturn]] void FailWith(GError* error) {
    // Copied first, because the error must be freed before Fail, which does not return.
    const std::string message = error->message;
    g_error_free(error);
    Fail("{}", message);
}

/// Cairo's pixels are premultiplied ARGB words.
Pixel Straightened(Pixel raw) {
    std::uint32_t word;
    // Read as a whole word, so the shifts below find the channels in either byte order.
    std::memcpy(&word, &raw, sizeof word);
    const std::uint32_t alpha = word >> 24;
    // Nothing can be recovered from a clear pixel, and the division below needs an alpha above 0.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Rounds to the nearest value: 64 under alpha 128 gives (16320 + 64) / 128 = 128. The cap
        // holds if a channel exceeds its alpha.
        return static_cast<std::uint8_t>(std::min(((word >> shift & 0xff) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// Stretches the view box over exactly `size` pixels.
Bitmap Render(RsvgHandle* svg, Vec2 viewSize, Vec2i size) {
    Bitmap picture(size);
    // Cairo draws straight into the bitmap's memory, so until the loop below its pixels hold
    // cairo's words and not yet straight colours.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(&picture.At(0, 0).r, CAIRO_FORMAT_ARGB32, size.x,
                                                                   size.y, size.x * int{sizeof(Pixel)});
    cairo_t* context = cairo_create(surface);
    cairo_scale(context, size.x / double{viewSize.x}, size.y / double{viewSize.y});
    const RsvgRectangle viewport{0, 0, viewSize.x, viewSize.y};
    GError* error = nullptr;
    const bool isRendered = rsvg_handle_render_document(svg, context, &viewport, &error);
    // Both are released before the result is looked at, so a failed rendering leaks neither, and
    // cairo is done with the pixels before they are converted.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!isRendered) FailWith(error);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) picture.At(x, y) = Straightened(picture.At(x, y));
    }
    return picture;
}

/// Gives each transparent pixel the colour of its most solid neighbour, so that filtering leaves no dark rim.
void Bleed(Bitmap& picture) {
    const Vec2i last = picture.Size() - 1;
    for (int y = 0; y <= last.y; ++y) {
        for (int x = 0; x <= last.x; ++x) {
            if (picture.At(x, y).a != 0) continue;
            Pixel best;
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, last.y); ++nearY) {
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, last.x); ++nearX) {
                    if (picture.At(nearX, nearY).a > best.a) best = picture.At(nearX, nearY);
                }
            }
            // Alpha stays 0, so a pixel filled here is never taken as a neighbour's source, and
            // writing in place does not smear colour across the picture.
            picture.At(x, y) = {best.r, best.g, best.b, 0};
        }
    }
}

/// The pixels that are not transparent, and one more on each side for the edge to fade into.
Box InkOf(const Bitmap& picture) {
    Box ink;
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            if (picture.At(x, y).a == 0) continue;
            const Box pixel{Vec2(x, y), Vec2(x + 1, y + 1)};
            ink = ink.IsEmpty() ? pixel : ink.Joined(pixel);
        }
    }
    return ink.Grown({1, 1}).Intersected({{}, picture.Size()});
}

Cutout CutOut(RsvgHandle* svg, const Box& frame, float density) {
    constexpr int Padding = StoredPicture::Padding;
    const Vec2 exact = frame.Size() * density;
    // A picture too large for a page gets the finest resolution that fits.
    const Vec2i size = Box{{1, 1}, Vec2i{StoredPicture::MaxWidth, StoredPicture::MaxHeight} - 2 * Padding}.Clamp(
        {std::ceil(exact.x), std::ceil(exact.y)});
    Bitmap picture = Render(svg, frame.Size(), size);
    Bleed(picture);

    const Box ink = InkOf(picture);
    // Negative when the ink lies close to the picture's edge; the clamp in the loop then repeats
    // the edge pixels.
    const Vec2i corner = Vec2i(ink.min) - Padding;
    Bitmap padded(Vec2i(ink.Size()) + 2 * Padding);
    for (int y = 0; y < padded.Size().y; ++y) {
        for (int x = 0; x < padded.Size().x; ++x) {
            padded.At(x, y) =
                picture.At(std::clamp(corner.x + x, 0, size.x - 1), std::clamp(corner.y + y, 0, size.y - 1));
        }
    }
    // From pixels to art units, turning y over. For 200 by 100 pixels over a frame from (-50, 0)
    // to (50, 50), pixel (0, 0) becomes (-50, 50).
    const auto inFrame = [&](float x, float y) {
        return frame.min + Vec2{x, static_cast<float>(size.y) - y} / Vec2(size) * frame.Size();
    };
    std::vector<Vec2> hull = HullOf(picture, ink);
    for (Vec2& point : hull) point = inFrame(point.x, point.y);
    return {padded.EncodePng(), padded.Size(), {inFrame(ink.min.x, ink.max.y), inFrame(ink.max.x, ink.min.y)}, hull};
}

}  // namespace

Drawing Drawing::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail("cannot read it");
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    if (!svg) FailWith(error);

    const std::vector<float> view = RootNumbers(text, "viewBox", 4);
    if (view.empty() || view[2] <= 0 || view[3] <= 0) Fail("the root element needs a viewBox that is not empty");
    // The view box counts y downwards: "-50 -80 100 120" becomes a frame from (-50, -40) to (50,
    // 80).
    Drawing drawing{.frame = {{view[0], -view[1] - view[3]}, {view[0] + view[2], -view[1]}}};
    if (const std::vector<float> slices = RootNumbers(text, "data-slices", 4); !slices.empty()) {
        // The file lists left, top, right, bottom. With y up, left and bottom form the low border.
        drawing.lowBorder = {slices[0], slices[3]};
        drawing.highBorder = {slices[2], slices[1]};
        if (slices[0] + slices[2] > view[2] || slices[1] + slices[3] > view[3]) {
            Fail("the borders in data-slices overlap: make them narrower");
        }
    }
    const std::vector<float> asked = RootNumbers(text, "data-density", 1);
    const float density = asked.empty() ? FullDensity : asked[0];
    if (density <= 0) Fail("data-density must be above 0");
    // Each resolution is rendered from the SVG itself. A density equal to FullDensity or 0.6 of it
    // gets a second picture at half of FullDensity; at 0.4 of it both pictures keep 0.4.
    drawing.full = CutOut(svg.get(), drawing.frame, density);
    // A picture that is coarse already is not halved again: it is shown no smaller than its neighbours.
    drawing.half = CutOut(svg.get(), drawing.frame, std::max(density / 2, std::min(density, FullDensity / 2)));
    return drawing;
}
