#include "engine/render/Repainter.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/render/Texture.h"

namespace {

/// Pixels on a side. Smaller tiles fit the marks closer and cut more shapes.
constexpr int TileSize = 8;
/// Above this share of the picture, painting it all costs less than painting parts.
constexpr double MostShareToRepaint = 0.75;
/// Within the budget of a whole picture, with the fill and the copy to the window.
constexpr int MostDrawCalls = 36;
constexpr std::size_t WordsPerVertex = sizeof(Vertex) / sizeof(std::uint32_t);
constexpr std::size_t PositionWords = sizeof(Vec2) / sizeof(std::uint32_t);
static_assert(sizeof(Vertex) == sizeof(Vec2) * 2 + sizeof(Pixel) && offsetof(Vertex, position) == 0,
              "corners are compared byte by byte, places first");

double AreaOf(const Box& box) { return static_cast<double>(box.Size().x) * box.Size().y; }

/// Corners closer than this, in pixels, are one: a sliver between them would be shaded from nearly the same points.
constexpr float LeastCornerGap = 1.f / 1024;
/// Pixels. The regions' edges lie between pixels, half a pixel from the nearest centres, so nothing closer to one than
/// this holds a centre, even once the driver has moved the corners to its grid, which is a sixteenth of a pixel or
/// finer.
constexpr float NearLine = 0.45f;

/// Whether the box is all in the region. A shape that crosses a region's edge is cut there, however little: the driver
/// moves corners to its grid, so one that went beyond by nearly half a pixel could cover the centre beyond and paint a
/// pixel outside the region over itself; and one cut where its neighbour is not would meet it in the middle of an
/// edge, where the two may leave a pixel between them or both paint it. Shapes that cross one line make the same
/// corner on an edge that they share.
bool IsWithin(const Box& box, const Box& region) { return box.Intersected(region) == box; }

float& Coordinate(Vec2& point, int axis) { return axis == 0 ? point.x : point.y; }

Corner CornerOf(const Vertex& vertex) { return {vertex.position, vertex.uv, vertex.color.ToColor()}; }

/// Whether the polygon's colour is one and its texture points lie as an affine map of its places would put them, so
/// that any triangles that it is cut into are shaded and sampled as its own are.
bool IsEven(std::span<const Vertex> corners) {
    /// In texture coordinates, which run from 0 to 1 across a page.
    constexpr float MostUvError = 1e-5f;
    /// Square pixels.
    constexpr float LeastArea = 1e-3f;
    if (corners.size() == 3) return true;
    const Vertex& a = corners[0];
    const Vertex& b = corners[1];
    const Vertex& c = corners[2];
    if (std::abs(Cross(b.position - a.position, c.position - a.position)) < LeastArea) return false;
    const Affine toUv = Affine{b.uv - a.uv, c.uv - a.uv, a.uv} *
                        Affine{b.position - a.position, c.position - a.position, a.position}.Inverse();
    return std::ranges::all_of(corners, [&](const Vertex& corner) {
        const Vec2 error = toUv.Point(corner.position) - corner.uv;
        return corner.color == a.color && std::abs(error.x) < MostUvError && std::abs(error.y) < MostUvError;
    });
}

/// Whether `a` comes before `b` in an order of places that does not depend on the shape they are corners of.
bool IsBefore(const Corner& a, const Corner& b) {
    return a.position.x < b.position.x || (a.position.x == b.position.x && a.position.y < b.position.y);
}

/// Keeps what of a convex polygon lies on one side of the line on which coordinate `axis` is `edge`: the side of
/// greater values when `keepsGreater`; `edge` is whole. A corner made on the line has that coordinate exactly, and the
/// texture point and colour of its place along the edge that it cuts, reckoned from the same end whichever shape the
/// edge is of, so that two triangles that share it meet without a gap.
void CutAt(const std::vector<Corner>& polygon, int axis, float edge, bool keepsGreater, std::vector<Corner>& kept) {
    kept.clear();
    const auto depthOf = [&](Corner corner) {
        const float beyond = Coordinate(corner.position, axis) - edge;
        return keepsGreater ? beyond : -beyond;
    };
    for (std::size_t at = 0; at < polygon.size(); ++at) {
        const Corner& a = polygon[at];
        const Corner& b = polygon[(at + 1) % polygon.size()];
        const float depthA = depthOf(a);
        const float depthB = depthOf(b);
        if (depthA >= 0) kept.push_back(a);
        // Next to a corner that is nearly on the line, a corner made on it would leave a sliver, whose texture points
        // the rasteriser would reckon from too short an edge; and what lies between the two holds no pixel's centre.
        const bool isNearLine = std::max(depthA, depthB) < NearLine;
        if (!isNearLine && ((depthA < 0 && depthB > 0) || (depthA > 0 && depthB < 0))) {
            const bool isForward = IsBefore(a, b);
            const Corner& from = isForward ? a : b;
            const Corner& to = isForward ? b : a;
            const float share = (isForward ? depthA : depthB) / (isForward ? depthA - depthB : depthB - depthA);
            Corner made{Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share),
                        from.color == to.color ? from.color : Lerp(from.color, to.color, share)};
            Coordinate(made.position, axis) = edge;
            kept.push_back(made);
        }
    }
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

/// How long a shape that the picture shows at `shown` may stay held back. Shapes held since one picture, as all are
/// after a whole repaint, come due over half of `MostHeldPictures`, rather than all in one picture again and again;
/// the place tells apart the many shapes that are alike.
std::uint16_t HeldPicturesOf(std::uint64_t key, Vec2 shown) {
    constexpr std::uint16_t Spread = Repainter::MostHeldPictures / 2 + 1;
    std::array<std::uint32_t, 2> place{};
    std::memcpy(place.data(), &shown, sizeof shown);
    const std::uint64_t mixed = Mixed(Mixed(key, place[0]), place[1]);
    return static_cast<std::uint16_t>(Repainter::MostHeldPictures - mixed % Spread);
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
    const double share = Share(list.Size());
    if (share > MostShareToRepaint) return Whole(list);
    const DrawList& shown = HoldDrifting(list);
    BuildRepaint(shown);
    // Shapes cut apart may join batches less readily than whole ones did.
    if (repaint_.Stats().drawCalls > std::max(MostDrawCalls, shown.Stats().drawCalls)) return Whole(list);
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
            Likeness likeness = isOldMatched_[old] ? Likeness::Different
                                                   : Compared(list, items[index], last_, oldItems[old], heldDrift);
            if (likeness == Likeness::Near &&
                lastHeldFor_[old] >= HeldPicturesOf(keys_[index], last_.VerticesOf(oldItems[old])[0].position)) {
                likeness = Likeness::Different;
            }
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
    for (std::size_t at = 0; at < matches_.size(); ++at) {
        if (isKept[at]) {
            isNewMatched_[matchedNew[at]] = true;
        } else {
            isOldMatched_[static_cast<std::size_t>(matches_[at])] = false;
        }
    }
    // Shapes that meet at a corner, as the pieces of a sliced panel or a tiled field do, are held back alike: one
    // held while its neighbour is painted where it is now would open a gap between them.
    heldFor_.assign(items.size(), 0);
    held_.clear();
    for (std::size_t at = 0; at < matches_.size(); ++at) {
        if (isKept[at] && isNear[at]) held_.emplace_back(matchedNew[at], static_cast<std::size_t>(matches_[at]));
    }
    ReleaseJoined(list);
    for (const auto& [index, old] : held_) heldFor_[index] = lastHeldFor_[old] + 1;

    tiles_ = (list.Size() + (TileSize - 1)) / TileSize;
    marked_.assign(static_cast<std::size_t>(tiles_.x) * tiles_.y, false);
    MarkUnmatched(list, isNewMatched_);
    MarkUnmatched(last_, isOldMatched_);
}

void Repainter::ReleaseJoined(const DrawList& list) {
    const std::span<const DrawItem> items = list.Items();
    const auto placeOf = [](const Vertex& corner) {
        std::uint64_t place = 0;
        std::memcpy(&place, &corner.position, sizeof place);
        return place;
    };
    // The held shapes that meet, joined into groups, each under one of them.
    heldAt_.clear();
    groupOf_.resize(held_.size());
    const auto rootOf = [this](std::size_t at) {
        while (groupOf_[at] != at) at = groupOf_[at] = groupOf_[groupOf_[at]];
        return at;
    };
    for (std::size_t at = 0; at < held_.size(); ++at) {
        groupOf_[at] = at;
        for (const Vertex& corner : list.VerticesOf(items[held_[at].first])) {
            const auto [entry, isNew] = heldAt_.try_emplace(placeOf(corner), at);
            if (!isNew) groupOf_[rootOf(at)] = rootOf(entry->second);
        }
    }
    if (heldAt_.empty()) return;
    // A group that meets a shape painted where it is now goes with it.
    isReleased_.assign(held_.size(), false);
    bool isAnyReleased = false;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (isNewMatched_[index]) continue;
        for (const Vertex& corner : list.VerticesOf(items[index])) {
            const auto found = heldAt_.find(placeOf(corner));
            if (found == heldAt_.end()) continue;
            isReleased_[rootOf(found->second)] = true;
            isAnyReleased = true;
        }
    }
    if (!isAnyReleased) return;
    std::size_t kept = 0;
    for (std::size_t at = 0; at < held_.size(); ++at) {
        const auto [index, old] = held_[at];
        if (isReleased_[rootOf(at)]) {
            isNewMatched_[index] = false;
            isOldMatched_[old] = false;
        } else {
            held_[kept++] = held_[at];
        }
    }
    held_.resize(kept);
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

void Repainter::BuildRepaint(const DrawList& list) {
    repaint_.Reset(list.Size(), list.Background(), list.View());
    for (const DrawItem& item : list.Items()) {
        const Batch& batch = list.Batches()[item.batch];
        const std::span<const Vertex> corners = list.VerticesOf(item);
        std::optional<bool> isEven;
        for (const Box& region : regions_) {
            // The regions come from the top down.
            if (region.min.y >= item.bounds.max.y) break;
            const Box shown = item.bounds.Intersected(region);
            if (shown.IsEmpty()) continue;
            if (IsWithin(item.bounds, region)) {
                corners_.clear();
                std::ranges::transform(corners, std::back_inserter(corners_), CornerOf);
                repaint_.Add(batch.texture, corners_, shown, batch.clip);
                continue;
            }
            if (!isEven) isEven = IsEven(corners);
            // Uneven, each triangle apart, as the whole picture has them: cut whole, it would be split into others,
            // across which its colours and texture points need not run as they did.
            for (std::size_t last = 2; last < corners.size(); ++last) {
                corners_.clear();
                if (*isEven) {
                    std::ranges::transform(corners, std::back_inserter(corners_), CornerOf);
                } else {
                    corners_.assign({CornerOf(corners[0]), CornerOf(corners[last - 1]), CornerOf(corners[last])});
                }
                const std::span<const Corner> piece = CutTo(region);
                if (piece.size() >= 3) repaint_.Add(batch.texture, piece, shown, batch.clip);
                if (*isEven) break;
            }
        }
    }
}

std::span<const Corner> Repainter::CutTo(const Box& region) {
    cut_ = corners_;
    for (int axis = 0; axis < 2; ++axis) {
        float least = std::numeric_limits<float>::max();
        float most = std::numeric_limits<float>::lowest();
        for (Corner& corner : cut_) {
            least = std::min(least, Coordinate(corner.position, axis));
            most = std::max(most, Coordinate(corner.position, axis));
        }
        const float low = axis == 0 ? region.min.x : region.min.y;
        const float high = axis == 0 ? region.max.x : region.max.y;
        if (least < low) {
            CutAt(cut_, axis, low, true, cutting_);
            cut_.swap(cutting_);
        }
        if (most > high) {
            CutAt(cut_, axis, high, false, cutting_);
            cut_.swap(cutting_);
        }
    }
    // Of corners as close as that, the first stands for both.
    const auto isClose = [](const Corner& a, const Corner& b) {
        return std::abs(a.position.x - b.position.x) < LeastCornerGap &&
               std::abs(a.position.y - b.position.y) < LeastCornerGap;
    };
    std::size_t kept = 0;
    for (std::size_t at = 0; at < cut_.size(); ++at) {
        if (kept > 0 && isClose(cut_[at], cut_[kept - 1])) continue;
        cut_[kept++] = cut_[at];
    }
    while (kept > 1 && isClose(cut_[kept - 1], cut_[0])) --kept;
    cut_.resize(kept);
    return cut_;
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
    heldFor_.assign(list.Items().size(), 0);
    keys_.resize(list.Items().size());
    for (std::size_t index = 0; index < keys_.size(); ++index) keys_[index] = KeyOf(list, list.Items()[index]);
    Remember(list);
    return {regions_, &list, &list, true, 1};
}

void Repainter::Remember(const DrawList& list) {
    last_ = list;
    lastKeys_.swap(keys_);
    lastHeldFor_.swap(heldFor_);
    lastTextures_.clear();
    for (const Batch& batch : list.Batches()) {
        if (batch.texture) lastTextures_.push_back({batch.texture, batch.texture->Life(), batch.texture->Generation()});
    }
    hasLast_ = true;
}
