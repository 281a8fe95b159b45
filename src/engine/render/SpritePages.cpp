#include "engine/render/SpritePages.h"

#include <fstream>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteData.h"

namespace {

/// 32 MB, and within what every graphics card takes.
constexpr Vec2i PageSize{4096, 2048};
/// Enough for the loading screen, whose backdrop and logo take 1682 by 962 and 986 by 529 pixels at their finest: a
/// driver can take longer over a whole page than the rest of the start does.
constexpr Vec2i OpeningPageSize{2048, 1536};
constexpr Vec2i WhiteSize{4};
static_assert(StoredPicture::MaxWidth + WhiteSize.x <= PageSize.x && StoredPicture::MaxHeight <= PageSize.y);

constexpr int ScreenPixelsPerPage = 640'000;
constexpr int MostPagesForAScreen = 4;

int Area(Vec2i size) { return size.x * size.y; }

}  // namespace

SpritePages::SpritePages() { pages_.push_back(std::make_unique<Page>(OpeningPageSize)); }

SpritePages::Page::Page(Vec2i size) : texture(size) {
    texture.whiteSpot = Vec2(WhiteSize) / 2.f / Vec2(size);
    Clear();
}

void SpritePages::Page::Clear() {
    depths.assign(static_cast<std::size_t>(texture.Size().x), 0);
    takenArea = 0;
    texture.DropPatches();
    texture.AddPatch({*Take(WhiteSize), [] { return Bitmap(WhiteSize, Pixel::From(Color::White())); }});
}

bool SpritePages::Page::IsEmpty() const { return takenArea == Area(WhiteSize); }

std::optional<Vec2i> SpritePages::Page::Take(Vec2i size) {
    const Vec2i room = texture.Size();
    const auto columns = depths.begin();
    Vec2i best{0, room.y};
    for (int x = 0; x + size.x <= room.x; ++x) {
        if (columns[x] >= best.y || (x > 0 && columns[x] == columns[x - 1])) continue;
        const int y = *std::max_element(columns + x, columns + x + size.x);
        if (y < best.y) best = {x, y};
    }
    if (best.y + size.y > room.y) return {};
    std::fill_n(columns + best.x, size.x, best.y + size.y);
    takenArea += Area(size);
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
        Assets::ReportDamaged(picture.asset, error.what());
        return Bitmap(picture.size);
    }
}

const SpriteImage& SpritePages::Place(const StoredPicture& picture) {
    if (const auto found = images_.find(&picture); found != images_.end()) return found->second;
    // The search ends, since any picture fits on a new page.
    for (std::size_t index = 0;; ++index) {
        if (index == pages_.size()) pages_.push_back(std::make_unique<Page>(PageSize));
        const std::optional<Vec2i> corner = pages_[index]->Take(picture.size);
        if (!corner) continue;
        Texture& texture = pages_[index]->texture;
        texture.AddPatch({*corner, [&picture] { return Fetch(picture); }});
        const Box inner = Box{*corner, *corner + picture.size}.Grown(Vec2(-StoredPicture::Padding));
        const Vec2 pageSize = texture.Size();
        return images_[&picture] = {&texture, picture.box, {inner.min / pageSize, inner.max / pageSize}, picture.hull};
    }
}

void SpritePages::PaintCompactly(const std::function<void()>& paint, Vec2i screenSize) {
    paint();
    // The opening page serves the first picture alone. The next one moves to full pages, while the loading screen is
    // still all there is to show, so that the first scene behind it does not wait for a page.
    const bool isOpening = pages_.front()->texture.Size() == OpeningPageSize;
    if (isOpening && (Count() > 1 || std::exchange(hasShownOpening_, true))) {
        pages_.erase(pages_.begin());
        if (pages_.empty()) pages_.push_back(std::make_unique<Page>(PageSize));
    } else if (Count() <= std::max(allowance_, std::min(Area(screenSize) / ScreenPixelsPerPage, MostPagesForAScreen))) {
        return;
    }
    images_.clear();
    for (const auto& page : pages_) page->Clear();
    paint();
    while (Count() > 1 && pages_.back()->IsEmpty()) pages_.pop_back();
    // A view that crowds its last page gets a spare one, or every few new pictures would start all this again.
    const bool isCrowded = pages_.back()->takenArea > Area(PageSize) / 2;
    allowance_ = Count() + (isCrowded ? 1 : 0);
}
