/// Finds what differs between a picture and the one before it, and makes the list that repaints only that, so that a
/// kept copy of the last picture can be brought up to date. What a frame shows stays the same to the pixel.
///
/// The items of the two lists are matched in their order, by texture and corners (which carry the place, the colour
/// and any clip). Those that keep their order leave the pixels that only they cover as they were. Every other item,
/// old or new, marks its box; the marks are rounded out to tiles and merged into a few rectangles that do not overlap,
/// and each new item that meets one is added again, as it was, in a batch clipped to it. Shapes are not cut: a cut
/// shape samples its texture at slightly other places. A new view, size or page repaints all.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/render/DrawList.h"

class Repainter {
public:
    struct Plan {
        /// Fill these with the list's background, then draw `list` over them. In pixels from the top left, whole, and
        /// apart from one another; none when nothing changed.
        std::span<const Box> regions;
        const DrawList* list = nullptr;
        /// What the picture shows once painted: the list given, or a copy in which some shapes stay where they were.
        const DrawList* picture = nullptr;
        bool isWhole = false;
        /// Of the picture's area, from 0 to 1.
        double share = 0;
    };

    /// For the next picture, painted over the last one that this planned. `list` must outlive the painting of the plan.
    Plan Next(const DrawList& list);
    /// The kept picture is lost, or was never painted: the next is painted whole.
    void Forget() { hasLast_ = false; }

    /// Pixels. The slowest sways and breaths drift a few hundredths of a pixel a frame; held back by up to a quarter,
    /// which does not show, they are repainted a few times a second instead of sixty.
    static constexpr float UnseenDrift = 0.25f;

    /// Off, every picture is painted whole.
    bool isOn = true;
    /// A shape that has drifted by no more than this, in pixels on either axis, from where the picture shows it stays
    /// there, though it may be painted again; once it goes further it is painted where it is. 0 keeps none back.
    float heldDrift = 0;

private:
    struct TextureState {
        const Texture* texture;
        LifeId life;
        std::size_t generation;
    };

    bool CanKeep(const DrawList& list);
    void Compare(const DrawList& list);
    /// Marks the items of the one list that were not matched with the other.
    void MarkUnmatched(const DrawList& list, const std::vector<bool>& isMatched);
    void Mark(const Box& box);
    void MergeMarks(Vec2i size);
    void LimitRegions(std::size_t most);
    double Share(Vec2i size) const;
    void BuildRepaint(const DrawList& list);
    Plan Whole(const DrawList& list);
    /// The list, or a copy of it with the held shapes where they were.
    const DrawList& HoldDrifting(const DrawList& list);
    void Remember(const DrawList& list);

    bool hasLast_ = false;
    DrawList last_;
    std::vector<std::uint64_t> lastKeys_;
    std::vector<TextureState> lastTextures_;

    // Working memory, kept from one picture to the next.
    std::vector<std::uint64_t> keys_;
    std::unordered_map<std::uint64_t, std::uint32_t> firstWithKey_;
    std::vector<std::uint32_t> nextWithKey_;
    std::vector<bool> isOldMatched_;
    std::vector<bool> isNewMatched_;
    std::vector<std::int64_t> matches_;
    Vec2i tiles_;
    std::vector<bool> marked_;
    std::vector<int> regionOfTile_;
    std::vector<Box> regions_;
    /// Pairs of a new item and the old one that stays in its place.
    std::vector<std::pair<std::size_t, std::size_t>> held_;
    DrawList shown_;
    std::vector<Corner> corners_;
    DrawList repaint_;
};
