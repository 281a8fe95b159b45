/*
 * Rasterizes each glyph on first use and packs it into pages from left to right, in shelves from
 * the top down. `Find` answers from the map or lets `Add` render the glyph, reserve room and hand
 * the page a patch. Glyphs point at their pages, so both are dropped together, and `Allocate` then
 * starts again because there is no page.
 */
#include "engine/render/text/GlyphCache.h"

#include "engine/render/text/Font.h"
#include "engine/time/Time.h"

namespace {

constexpr Vec2i PageSize{1024, 512};
/// Beyond this the cache starts afresh, since most of it is then sizes that have gone out of use.
constexpr std::size_t MaxPages = 16;
/// Clear pixels around each glyph, for sampling between pixels.
constexpr int Gutter = 1;
constexpr Pixel NoInk{255, 255, 255, 0};

void Erase(GlyphCoverage& outer, const GlyphCoverage& inner) {
    // Offsets count upwards from the baseline but rows count downwards. An outer glyph at y -3
    // with 16 rows and an inner one at -1 with 12 give row -3 + 16 + 1 - 12 = 2.
    const Vec2i corner{inner.offset.x - outer.offset.x, outer.offset.y + outer.size.y - inner.offset.y - inner.size.y};
    for (int y = std::max(0, corner.y); y < std::min(outer.size.y, corner.y + inner.size.y); ++y) {
        for (int x = std::max(0, corner.x); x < std::min(outer.size.x, corner.x + inner.size.x); ++x) {
            std::uint8_t& ink = outer.pixels[y * outer.size.x + x];
            // Taking away no more than is there keeps the byte from wrapping round.
            ink -= std::min(ink, inner.pixels[(y - corner.y) * inner.size.x + x - corner.x]);
        }
    }
}

Bitmap ToBitmap(const GlyphCoverage& coverage) {
    Bitmap bitmap(coverage.size + 2 * Gutter, NoInk);
    auto ink = coverage.pixels.begin();
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) bitmap.At(x + Gutter, y + Gutter).a = *ink++;
    }
    return bitmap;
}

}  // namespace

const GlyphCache::Glyph& GlyphCache::Find(const Key& key) {
    // Only before the first text of a frame: later, the draw list points at the pages.
    if (std::exchange(lastFrame_, Time::Frame()) != Time::Frame() && pages_.size() > MaxPages) {
        glyphs_.clear();
        pages_.clear();
    }
    const auto known = glyphs_.find(key);
    return known != glyphs_.end() ? known->second : glyphs_.emplace(key, Add(key)).first->second;
}

GlyphCache::Glyph GlyphCache::Add(const Key& key) {
    GlyphCoverage coverage = key.font->Rasterize(key.character, key.size, key.outline);
    // A blank such as a space takes no room on a page. Its empty glyph is still stored, so it is
    // rasterized only once.
    if (coverage.pixels.empty()) return {};
    if (key.isHollow) Erase(coverage, key.font->Rasterize(key.character, key.size, 0));

    const Vec2i size = coverage.size + 2 * Gutter;
    const Vec2i offset = coverage.offset - Gutter;
    const Vec2i corner = Allocate(size);
    pages_.back()->AddPatch({corner, [coverage = std::move(coverage)] { return ToBitmap(coverage); }});

    const Vec2 texel = 1.f / Vec2(PageSize);
    return {pages_.back().get(), {offset, offset + size}, {Vec2(corner) * texel, Vec2(corner + size) * texel}};
}

Vec2i GlyphCache::Allocate(Vec2i size) {
    // At x 1000, a glyph 30 wide would end at 1030, beyond 1024, so a new shelf begins below the
    // tallest glyph of this one.
    if (cursor_.x + size.x > PageSize.x) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (pages_.empty() || cursor_.y + size.y > PageSize.y) {
        pages_.push_back(std::make_unique<Texture>(PageSize));
        cursor_ = {};
        shelfHeight_ = 0;
    }
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(cursor_, cursor_ + Vec2i{size.x, 0});
}
