/*
 * Places cutouts on as few pages as a simple greedy pass finds, tallest first, and paints them.
 * Each page starts with a white square in its corner. Pack writes the page and corner into each
 * cutout; what finds no room goes on to the next page.
 */
#include "atlas/Packing.h"

#include <optional>

namespace {

/// A page being filled from the top, known by how far down each column is taken.
class Skyline {
public:
    explicit Skyline(int width) : depths_(static_cast<std::size_t>(width)) { Place({WhiteSide, WhiteSide}); }

    /// Takes the highest free place; none when the page is full.
    std::optional<Vec2i> Place(Vec2i size) {
        const auto columns = depths_.begin();
        // Starts at the page's end, so a size that fits no column range fails the check below.
        Vec2i best{0, PageSide};
        for (int x = 0; x + size.x <= static_cast<int>(depths_.size()); ++x) {
            // Starting one column further left on the same depth is never worse.
            if (x > 0 && columns[x] == columns[x - 1]) continue;
            const int y = *std::max_element(columns + x, columns + x + size.x);
            if (y < best.y) best = {x, y};
        }
        if (best.y + size.y > PageSide) return {};
        std::fill_n(columns + best.x, size.x, best.y + size.y);
        used_ = {std::max(used_.x, best.x + size.x), std::max(used_.y, best.y + size.y)};
        return best;
    }

    Vec2i Used() const { return used_; }

private:
    std::vector<int> depths_;
    Vec2i used_;
};

/// Wide enough for a roughly square page, and for any cutout beside the white square.
int PageWidthFor(const std::vector<Cutout*>& cutouts) {
    double area = 0;
    int widest = 0;
    for (const Cutout* cutout : cutouts) {
        area += cutout->pixels.Size().x * cutout->pixels.Size().y;
        widest = std::max(widest, cutout->pixels.Size().x);
    }
    constexpr double Slack = 1.2;
    // Four cutouts of 100 by 100 give 200 * 1.2 = 240 columns, unless the widest one and the white
    // square need more.
    return std::min(std::max(static_cast<int>(std::sqrt(area) * Slack), widest + WhiteSide), PageSide);
}

}  // namespace

std::vector<Bitmap> Pack(std::vector<Cutout*> cutouts) {
    // Stable, so equal heights keep their given order.
    std::ranges::stable_sort(cutouts, std::greater{}, [](const Cutout* cutout) { return cutout->pixels.Size().y; });
    std::vector<Bitmap> pages;
    while (!cutouts.empty()) {
        Skyline skyline(PageWidthFor(cutouts));
        std::vector<Cutout*> placed;
        std::vector<Cutout*> left;
        for (Cutout* cutout : cutouts) {
            const std::optional<Vec2i> corner = skyline.Place(cutout->pixels.Size());
            // Also written for a cutout that was not placed; a later round replaces both values.
            cutout->page = static_cast<int>(pages.size());
            cutout->corner = corner.value_or(Vec2i{});
            (corner ? placed : left).push_back(cutout);
        }
        Bitmap& page = pages.emplace_back(skyline.Used());
        page.Paste(Bitmap({WhiteSide, WhiteSide}, Pixel::From(Color::White())), {});
        for (const Cutout* cutout : placed) page.Paste(cutout->pixels, cutout->corner);
        cutouts = std::move(left);
    }
    return pages;
}
