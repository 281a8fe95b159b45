#include "engine/render/SpritePages.h"

#include <fstream>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteData.h"

namespace {

/// 32 MB, and within what every graphics card takes.
constexpr int PageWidth = 4096;
constexpr int PageHeight = 2048;
constexpr int WhiteSide = 4;
static_assert(StoredPicture::MaxWidth + WhiteSide <= PageWidth && StoredPicture::MaxHeight <= PageHeight);

}  // namespace

SpritePages::Page::Page() : texture(Vec2i{PageWidth, PageHeight}), depths(PageWidth) {
    const Vec2i size{WhiteSide};
    texture.AddPatch({*Take(size), [size] { return Bitmap(size, Pixel::From(Color::White())); }});
    texture.whiteSpot = Vec2(size) / 2.f / Vec2(texture.Size());
}

std::optional<Vec2i> SpritePages::Page::Take(Vec2i size) {
    const auto columns = depths.begin();
    Vec2i best{0, PageHeight};
    for (int x = 0; x + size.x <= PageWidth; ++x) {
        if (columns[x] >= best.y || (x > 0 && columns[x] == columns[x - 1])) continue;
        const int y = *std::max_element(columns + x, columns + x + size.x);
        if (y < best.y) best = {x, y};
    }
    if (best.y + size.y > PageHeight) return {};
    std::fill_n(columns + best.x, size.x, best.y + size.y);
    takenArea += size.x * size.y;
    return best;
}

Bitmap SpritePages::Fetch(const StoredPicture& picture) {
    const std::string path = Assets::PathOf(picture.asset);
    try {
        std::string bytes(static_cast<std::size_t>(picture.length), '\0');
        std::ifstream file(path, std::ios::binary);
        if (!file.seekg(picture.offset).read(bytes.data(), picture.length)) Fail("cannot read {}", path);
        Bitmap pixels = Bitmap::DecodePng(bytes, path);
        if (pixels.Size() != picture.size) Fail("{} does not match its index", path);
        return pixels;
    } catch (const std::exception& error) {
        Log::Error("{}: build or install the game again", error.what());
        return Bitmap(picture.size);
    }
}

const SpriteImage& SpritePages::Place(const StoredPicture& picture) {
    if (const auto found = images_.find(&picture); found != images_.end()) return found->second;
    // The search ends, since any picture fits on a new page.
    for (std::size_t index = 0;; ++index) {
        if (index == pages_.size()) pages_.push_back(std::make_unique<Page>());
        const std::optional<Vec2i> corner = pages_[index]->Take(picture.size);
        if (!corner) continue;
        Texture& texture = pages_[index]->texture;
        texture.AddPatch({*corner, [&picture] { return Fetch(picture); }});
        const Box inner = Box{*corner, *corner + picture.size}.Grown(Vec2(-StoredPicture::Padding));
        const Vec2 pageSize = texture.Size();
        return images_[&picture] = {&texture, picture.box, {inner.min / pageSize, inner.max / pageSize}};
    }
}

void SpritePages::PaintCompactly(const std::function<void()>& paint) {
    paint();
    if (Count() <= allowance_) return;
    images_.clear();
    pages_.clear();
    paint();
    // A view that crowds its last page gets a spare one, or every few new pictures would start all this again.
    const bool isCrowded = pages_.empty() || pages_.back()->takenArea > PageWidth * PageHeight / 2;
    allowance_ = Count() + (isCrowded ? 1 : 0);
}
