/*
 * Paints the triangles of a draw list into a bitmap on the processor. Both entry points lay down
 * the background and then walk the batches in list order, which matters because each pixel is
 * blended over what the picture already holds. Each triangle's corners are sorted from the top,
 * and its rows are filled between the long edge and the two short ones. A pixel's colour comes
 * from its centre: the corner colours are interpolated there, and multiplied by the texture's
 * sample if there is one.
 */
#include "engine/render/Rasteriser.h"

#include "engine/render/Texture.h"

namespace {

/// The weight of the second of two neighbours, out of this.
constexpr int WeightScale = 256;

// Multiplies two channels as fractions of 255, rounded to the nearest: 255 leaves the other as it
// is, and 128 by 128 gives 16511 / 255 = 64.
int Multiply(int a, int b) { return (a * b + 127) / 255; }

Pixel PixelOf(int r, int g, int b, int a) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(a)};
}

Pixel Mix(Pixel a, Pixel b, int weight) {
    if (a == b) return a;
    const auto mix = [weight](int from, int to) {
        return (from * (WeightScale - weight) + to * weight + WeightScale / 2) / WeightScale;
    };
    return PixelOf(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a));
}

Pixel Sample(const Bitmap& texture, Vec2 uv) {
    const Vec2i last = texture.Size() - 1;
    // Texel centres lie at halves, so taking off 0.5 puts them at whole numbers; the result is
    // then counted in steps of 1/256. In a texture 4 wide, u = 0.5 gives 1.5, so 384: texel 1,
    // with weight 128 toward texel 2.
    const Vec2i place = Box{{}, last}.Clamp(uv * Vec2(texture.Size()) - 0.5f) * float{WeightScale} + 0.5f;
    const int left = place.x / WeightScale;
    const int top = place.y / WeightScale;
    // On the last column or row the neighbour is the texel itself, which keeps the read inside the
    // texture.
    const int right = std::min(left + 1, last.x);
    const int bottom = std::min(top + 1, last.y);
    return Mix(Mix(texture.At(left, top), texture.At(right, top), place.x % WeightScale),
               Mix(texture.At(left, bottom), texture.At(right, bottom), place.x % WeightScale), place.y % WeightScale);
}

Pixel Tinted(Pixel pixel, Pixel tint) {
    if (tint == Pixel{255, 255, 255, 255}) return pixel;
    return PixelOf(Multiply(pixel.r, tint.r), Multiply(pixel.g, tint.g), Multiply(pixel.b, tint.b),
                   Multiply(pixel.a, tint.a));
}

// Straight alpha: the back counts by what the front lets through. Alpha 128 over an opaque pixel
// leaves 127 showing, so the sum is 255 again.
Pixel Over(Pixel front, Pixel back) {
    if (front.a == 255) return front;
    // Also keeps `alpha` above 0 in the division below when both pixels are clear.
    if (front.a == 0) return back;
    const int showing = Multiply(back.a, 255 - front.a);
    const int alpha = front.a + showing;
    const auto blend = [&](int a, int b) { return (a * front.a + b * showing + alpha / 2) / alpha; };
    return PixelOf(blend(front.r, back.r), blend(front.g, back.g), blend(front.b, back.b), alpha);
}

/// The first pixel whose centre is at or past `position`. Spans end before it, so shared edges are drawn once.
int FirstPixel(float position, int limit) {
    // Clamped while still a float, so that a place far outside the picture fits the int.
    return static_cast<int>(std::clamp(std::ceil(position - 0.5f), 0.f, static_cast<float>(limit)));
}

// The two ends must differ in y, or this divides by zero.
float CrossingAt(Vec2 upper, Vec2 lower, float y) {
    return Lerp(upper.x, lower.x, (y - upper.y) / (lower.y - upper.y));
}

/// The corners come in order from the top. Only pixels inside `clip` are painted.
void FillTriangle(Bitmap& picture, const Bitmap* texture, const Vertex& a, const Vertex& b, const Vertex& c,
                  const Box& clip) {
    // Turns a place into the weights of `b` and `c`, with the rest going to `a`. A triangle
    // without area has no such inverse, so the caller leaves those out.
    const Affine toWeights = Affine{b.position - a.position, c.position - a.position, a.position}.Inverse();
    const Affine toUv = Affine{b.uv - a.uv, c.uv - a.uv, a.uv} * toWeights;
    const bool isPlain = a.color == b.color && a.color == c.color;
    const Color base = a.color.ToColor();
    const Color towardB = b.color.ToColor() - base;
    const Color towardC = c.color.ToColor() - base;

    const Vec2i low(clip.min);
    const Vec2i high(clip.max);
    const int startY = std::max(FirstPixel(a.position.y, high.y), low.y);
    for (int y = startY, endY = FirstPixel(c.position.y, high.y); y < endY; ++y) {
        const float centreY = static_cast<float>(y) + 0.5f;
        const float longEdge = CrossingAt(a.position, c.position, centreY);
        // When `b` and `c` are level, the edge between them has no height to divide by, so the
        // upper edge serves.
        const float shortEdge = centreY < b.position.y || b.position.y == c.position.y
                                    ? CrossingAt(a.position, b.position, centreY)
                                    : CrossingAt(b.position, c.position, centreY);
        // The long edge may be on either side, hence the greater and the lesser of the two
        // crossings.
        const int endX = FirstPixel(std::max(longEdge, shortEdge), high.x);
        for (int x = std::max(FirstPixel(std::min(longEdge, shortEdge), high.x), low.x); x < endX; ++x) {
            const Vec2 centre{static_cast<float>(x) + 0.5f, centreY};
            Pixel color = a.color;
            if (!isPlain) {
                const Vec2 weights = toWeights.Point(centre);
                color = Pixel::From(base + towardB * weights.x + towardC * weights.y);
            }
            if (texture) color = Tinted(Sample(*texture, toUv.Point(centre)), color);
            picture.At(x, y) = Over(color, picture.At(x, y));
        }
    }
}

void DrawBatches(const DrawList& list, Bitmap& picture) {
    constexpr float LeastArea = 1e-6f;
    const Box whole{{}, list.Size()};
    for (const Batch& batch : list.Batches()) {
        const Bitmap* texture = batch.texture ? &batch.texture->Pixels() : nullptr;
        // Cut to the picture, since `FillTriangle` writes wherever the clip lets it.
        const Box clip = batch.clip ? batch.clip->Intersected(whole) : whole;
        const auto vertex = [&batch](std::size_t at) {
            return &batch.vertices[static_cast<std::size_t>(batch.indices[at])];
        };
        for (std::size_t first = 0; first < batch.indices.size(); first += 3) {
            const Vertex* a = vertex(first);
            const Vertex* b = vertex(first + 1);
            const Vertex* c = vertex(first + 2);
            // Three swaps sort the pointers by y and leave the list as it is. They may reverse the
            // winding, which the filling does not depend on.
            if (b->position.y < a->position.y) std::swap(a, b);
            if (c->position.y < b->position.y) std::swap(b, c);
            if (b->position.y < a->position.y) std::swap(a, b);
            if (std::abs(Cross(b->position - a->position, c->position - a->position)) < LeastArea) continue;
            FillTriangle(picture, texture, *a, *b, *c, clip);
        }
    }
}

}  // namespace

Bitmap Rasterise(const DrawList& list) {
    Bitmap picture(list.Size(), Pixel::From(list.Background()));
    DrawBatches(list, picture);
    return picture;
}

// The regions bound the fill alone, not the drawing: a translucent shape that reaches past them is
// blended again over what is there, so the list should come already cut to them.
void RasteriseOver(const DrawList& list, std::span<const Box> regions, Bitmap& picture) {
    const Pixel background = Pixel::From(list.Background());
    for (const Box& region : regions) {
        const Vec2i first = Vec2i(region.min);
        const Vec2i end = Vec2i(region.max);
        for (int y = first.y; y < end.y; ++y)
            std::fill(&picture.At(first.x, y), &picture.At(first.x, y) + (end.x - first.x), background);
    }
    DrawBatches(list, picture);
}
