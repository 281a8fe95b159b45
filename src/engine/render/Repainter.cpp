#include "engine/render/Repainter.h"

#include <cstddef>
#include <cstring>
#include <limits>

#include "engine/render/Texture.h"

namespace {

/// Pixels on a side. Smaller tiles fit the marks closer and cut more shapes.
constexpr int TileSize = 16;
/// Above this share of the picture, painting it all costs less than painting parts.
constexpr double MostShareToRepaint = 0.75;
/// Each region's shapes are drawn apart from the others', so that they paint only inside it. More regions fit the
/// marks closer, and cost draw calls.
constexpr std::size_t MostRegions = 64;
/// Within the budget of a whole picture, with the fill and the copy to the window.
constexpr std::size_t MostDrawCalls = 36;
constexpr std::size_t WordsPerVertex = sizeof(Vertex) / sizeof(std::uint32_t);
constexpr std::size_t PositionWords = sizeof(Vec2) / sizeof(std::uint32_t);
static_assert(sizeof(Vertex) == sizeof(Vec2) * 2 + sizeof(Pixel) && offsetof(Vertex, position) == 0,
              "corners are compared byte by byte, places first");

double AreaOf(const Box& box) { return static_cast<double>(box.Size().x) * box.Size().y; }

/// Whether no pixel is in both; a shared edge holds none.
bool AreApart(const Box& a, const Box& b) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
}

std::uint64_t Mixed(std::uint64_t key, std::uint64_t word) {
    key = (key ^ word) * 0x9E3779B97F4A7C15ull;
    return key ^ (key >> 29);
}

/// Of all but the places, which may drift a little.
std::uint64_t KeyOf(const DrawList& list, const DrawItem& item) {
    std::uint64_t key = Mixed(reinterpret_cast<std::uintptr_t>(list.Batches()[item.batch].texture), item.vertexCount);
    std::array<std::uint32_t, WordsPerVertex> words{};
    for (const Vertex& corner : list.VerticesOf(item)) {
        std::memcpy(words.data(), &corner, sizeof corner);
        for (std::size_t word = PositionWords; word < WordsPerVertex; ++word) key = Mixed(key, words[word]);
    }
    return key;
}

enum class Likeness { Different, Near, Same };

/// Near when only the places differ, by `most` pixels at most on either axis.
Likeness Compared(const DrawList& a, const DrawItem& itemA, const DrawList& b, const DrawItem& itemB, float most) {
    const std::span<const Vertex> cornersA = a.VerticesOf(itemA);
    const std::span<const Vertex> cornersB = b.VerticesOf(itemB);
    if (a.Batches()[itemA.batch].texture != b.Batches()[itemB.batch].texture || cornersA.size() != cornersB.size()) {
        return Likeness::Different;
    }
    if (std::memcmp(cornersA.data(), cornersB.data(), cornersA.size_bytes()) == 0) return Likeness::Same;
    for (std::size_t index = 0; index < cornersA.size(); ++index) {
        const Vertex& cornerA = cornersA[index];
        const Vertex& cornerB = cornersB[index];
        const Vec2 shift = cornerA.position - cornerB.position;
        if (cornerA.color != cornerB.color || cornerA.uv != cornerB.uv ||
            !(std::max(std::abs(shift.x), std::abs(shift.y)) <= most)) {
            return Likeness::Different;
        }
    }
    return Likeness::Near;
}

/// Of the matched pairs (new index, old index), in the order of the new, flags those of a longest run in which the old
/// indices rise too: those keep their order. The rest are unflagged.
void KeepLongestRisingRun(const std::vector<std::int64_t>& oldIndices, std::vector<bool>& isKept) {
    std::vector<std::size_t> tails;
    std::vector<std::size_t> before(oldIndices.size());
    for (std::size_t at = 0; at < oldIndices.size(); ++at) {
        const auto place =
            std::ranges::lower_bound(tails, oldIndices[at], {}, [&](std::size_t tail) { return oldIndices[tail]; });
        before[at] = place == tails.begin() ? at : *(place - 1);
        if (place == tails.end()) {
            tails.push_back(at);
        } else {
            *place = at;
        }
    }
    isKept.assign(oldIndices.size(), false);
    if (tails.empty()) return;
    for (std::size_t at = tails.back();; at = before[at]) {
        isKept[at] = true;
        if (before[at] == at) break;
    }
}

/// The tiles that hold any pixel whose centre may be in the box.
struct TileSpan {
    Vec2i first;
    Vec2i last;

    TileSpan(const Box& box, Vec2i tiles)
        : first(std::clamp(static_cast<int>(std::floor(box.min.x)) / TileSize, 0, tiles.x - 1),
                std::clamp(static_cast<int>(std::floor(box.min.y)) / TileSize, 0, tiles.y - 1)),
          last(std::clamp((static_cast<int>(std::ceil(box.max.x)) - 1) / TileSize, 0, tiles.x - 1),
               std::clamp((static_cast<int>(std::ceil(box.max.y)) - 1) / TileSize, 0, tiles.y - 1)) {}
};

}  // namespace

Repainter::Plan Repainter::Next(const DrawList& list) {
    if (!isOn || !CanKeep(list)) return Whole(list);
    Compare(list);
    MergeMarks(list.Size());
    const DrawList& shown = HoldDrifting(list);
    // The draw calls grow with the regions, so a plan that takes too many tells about how many regions would fit.
    for (std::size_t most = MostRegions;;) {
        LimitRegions(most);
        if (Share(list.Size()) > MostShareToRepaint) return Whole(list);
        BuildRepaint(shown);
        const auto drawCalls = static_cast<std::size_t>(repaint_.Stats().drawCalls);
        if (drawCalls <= MostDrawCalls || most <= 1) break;
        most = std::max<std::size_t>(
            1, std::min(std::min(most, regions_.size()) - 1, regions_.size() * MostDrawCalls / drawCalls));
    }
    const double share = Share(list.Size());
    Remember(shown);
    return {regions_, &repaint_, &last_, false, share};
}

bool Repainter::CanKeep(const DrawList& list) {
    if (!hasLast_ || list.Size() != last_.Size() || list.View() != last_.View() ||
        list.Background() != last_.Background()) {
        return false;
    }
    for (const Batch& batch : list.Batches()) {
        for (const TextureState& old : lastTextures_) {
            if (old.texture == batch.texture && batch.texture &&
                (old.life != batch.texture->Life() || old.generation != batch.texture->Generation())) {
                return false;
            }
        }
    }
    return true;
}

void Repainter::Compare(const DrawList& list) {
    const std::span<const DrawItem> items = list.Items();
    const std::span<const DrawItem> oldItems = last_.Items();
    firstWithKey_.clear();
    nextWithKey_.assign(oldItems.size(), 0);
    for (std::size_t old = oldItems.size(); old-- > 0;) {
        const auto [entry, isNew] = firstWithKey_.try_emplace(lastKeys_[old], static_cast<std::uint32_t>(old));
        nextWithKey_[old] = isNew ? static_cast<std::uint32_t>(old) : entry->second;
        entry->second = static_cast<std::uint32_t>(old);
    }

    // Each new item takes the first old one like it that no other took.
    keys_.resize(items.size());
    isOldMatched_.assign(oldItems.size(), false);
    std::vector<std::size_t> matchedNew;
    std::vector<bool> isNear;
    matches_.clear();
    for (std::size_t index = 0; index < items.size(); ++index) {
        keys_[index] = KeyOf(list, items[index]);
        const auto found = firstWithKey_.find(keys_[index]);
        if (found == firstWithKey_.end()) continue;
        for (std::uint32_t old = found->second;; old = nextWithKey_[old]) {
            const Likeness likeness = isOldMatched_[old]
                                          ? Likeness::Different
                                          : Compared(list, items[index], last_, oldItems[old], heldDrift);
            if (likeness != Likeness::Different) {
                isOldMatched_[old] = true;
                matchedNew.push_back(index);
                matches_.push_back(old);
                isNear.push_back(likeness == Likeness::Near);
                break;
            }
            if (nextWithKey_[old] == old) break;
        }
    }

    // A match out of order is a change of order, which can change what a pixel shows.
    std::vector<bool> isKept;
    KeepLongestRisingRun(matches_, isKept);
    isNewMatched_.assign(items.size(), false);
    held_.clear();
    for (std::size_t at = 0; at < matches_.size(); ++at) {
        if (isKept[at]) {
            isNewMatched_[matchedNew[at]] = true;
            if (isNear[at]) held_.emplace_back(matchedNew[at], static_cast<std::size_t>(matches_[at]));
        } else {
            isOldMatched_[static_cast<std::size_t>(matches_[at])] = false;
        }
    }

    tiles_ = (list.Size() + (TileSize - 1)) / TileSize;
    marked_.assign(static_cast<std::size_t>(tiles_.x) * tiles_.y, false);
    MarkUnmatched(list, isNewMatched_);
    MarkUnmatched(last_, isOldMatched_);
}

void Repainter::MarkUnmatched(const DrawList& list, const std::vector<bool>& isMatched) {
    const std::span<const DrawItem> items = list.Items();
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (!isMatched[index]) Mark(items[index].bounds);
    }
}

void Repainter::Mark(const Box& box) {
    if (box.IsEmpty()) return;
    const TileSpan span(box, tiles_);
    for (int y = span.first.y; y <= span.last.y; ++y) {
        for (int x = span.first.x; x <= span.last.x; ++x) marked_[static_cast<std::size_t>(y) * tiles_.x + x] = true;
    }
}

void Repainter::MergeMarks(Vec2i size) {
    regions_.clear();
    regionOfTile_.assign(marked_.size(), -1);
    const auto tile = [this](int x, int y) { return static_cast<std::size_t>(y) * tiles_.x + x; };
    for (int y = 0; y < tiles_.y; ++y) {
        for (int x = 0; x < tiles_.x;) {
            if (!marked_[tile(x, y)]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < tiles_.x && marked_[tile(x, y)]) ++x;
            // A run under one of the same width that ended on the row above makes it longer.
            const int above = y > 0 ? regionOfTile_[tile(start, y - 1)] : -1;
            const Vec2 top{static_cast<float>(start * TileSize), static_cast<float>(y * TileSize)};
            const Vec2 bottom{static_cast<float>(std::min(x * TileSize, size.x)),
                              static_cast<float>(std::min((y + 1) * TileSize, size.y))};
            int index = above;
            Box* region = above >= 0 ? &regions_[static_cast<std::size_t>(above)] : nullptr;
            if (region && region->min.x == top.x && region->max.x == bottom.x && region->max.y == top.y) {
                region->max.y = bottom.y;
            } else {
                index = static_cast<int>(regions_.size());
                regions_.push_back({top, bottom});
            }
            for (int covered = start; covered < x; ++covered) regionOfTile_[tile(covered, y)] = index;
        }
    }
}

double Repainter::Share(Vec2i size) const {
    double area = 0;
    for (const Box& region : regions_) area += AreaOf(region);
    return area / AreaOf({{}, size});
}

void Repainter::LimitRegions(std::size_t most) {
    // The two whose box wastes least become that box, with whatever it meets.
    while (regions_.size() > most) {
        std::pair<std::size_t, std::size_t> best;
        double leastWaste = std::numeric_limits<double>::max();
        for (std::size_t a = 0; a < regions_.size(); ++a) {
            for (std::size_t b = a + 1; b < regions_.size(); ++b) {
                const double waste =
                    AreaOf(regions_[a].Joined(regions_[b])) - AreaOf(regions_[a]) - AreaOf(regions_[b]);
                if (waste < leastWaste) {
                    leastWaste = waste;
                    best = {a, b};
                }
            }
        }
        Box joined = regions_[best.first].Joined(regions_[best.second]);
        regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(best.second));
        regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(best.first));
        for (bool isGrowing = true; isGrowing;) {
            isGrowing = false;
            for (auto region = regions_.begin(); region != regions_.end();) {
                if (AreApart(*region, joined)) {
                    ++region;
                    continue;
                }
                joined = joined.Joined(*region);
                region = regions_.erase(region);
                isGrowing = true;
            }
        }
        regions_.push_back(joined);
    }
}

void Repainter::BuildRepaint(const DrawList& list) {
    repaint_.Reset(list.Size(), list.Background(), list.View());
    for (const Box& region : regions_) {
        for (const DrawItem& item : list.Items()) {
            const Box shown = item.bounds.Intersected(region);
            if (shown.IsEmpty()) continue;
            corners_.clear();
            for (const Vertex& corner : list.VerticesOf(item)) {
                corners_.push_back({corner.position, corner.uv, corner.color.ToColor()});
            }
            repaint_.Add(list.Batches()[item.batch].texture, corners_, shown, region);
        }
    }
}

const DrawList& Repainter::HoldDrifting(const DrawList& list) {
    if (held_.empty()) return list;
    shown_ = list;
    for (const auto& [index, old] : held_) {
        const DrawItem& was = last_.Items()[old];
        shown_.Replace(index, last_.VerticesOf(was), was.bounds);
    }
    return shown_;
}

Repainter::Plan Repainter::Whole(const DrawList& list) {
    regions_.assign(1, Box{{}, list.Size()});
    keys_.resize(list.Items().size());
    for (std::size_t index = 0; index < keys_.size(); ++index) keys_[index] = KeyOf(list, list.Items()[index]);
    Remember(list);
    return {regions_, &list, &list, true, 1};
}

void Repainter::Remember(const DrawList& list) {
    last_ = list;
    lastKeys_.swap(keys_);
    lastTextures_.clear();
    for (const Batch& batch : list.Batches()) {
        if (batch.texture) lastTextures_.push_back({batch.texture, batch.texture->Life(), batch.texture->Generation()});
    }
    hasLast_ = true;
}
