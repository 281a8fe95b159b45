/// Finds what differs between a picture and the one before it, and makes the list that repaints only that, so that a
/// kept copy of the last picture can be brought up to date.
///
/// The items of the two lists are matched in their order, by texture and corners (which carry the place, the colour
/// and any clip). Those that keep their order leave the pixels that only they cover as they were. Every other item,
/// old or new, marks its box; the marks are rounded out to tiles and merged into rectangles that do not overlap, and
/// each new item that meets one is added again, in the list's order, cut to it. So the repaint takes no more draw calls
/// than the whole picture, however many regions it has. A cut shape is shaded and sampled from corners of its own,
/// which may move a channel by a unit or two; and where a region's edge crosses a slanting edge of a shape, a driver
/// that moves corners to its grid may give a pixel whose centre lies within a step of that grid from the edge to what
/// is under the shape, or the reverse. Nothing else differs. A new view, size or page repaints all.
#pragma once

#include <cstdint>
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

    /// Pixels. Swaying crops, breathing animals and working factories drift a few hundredths to a few tenths of a
    /// pixel a picture. Held back by up to a pixel, they move in steps of about one, as sprites placed on whole pixels
    /// do, and are repainted a few times a second instead of sixty.
    static constexpr float UnseenDrift = 1;
    /// Pictures, a third of a second at 60 a second: a shape that sways by less than `heldDrift` still moves. Each
    /// shape has its own limit, from half of this up, so that those held since one picture do not all come due in one.
    static constexpr std::uint16_t MostHeldPictures = 20;

    /// Off, every picture is painted whole.
    bool isOn = true;
    /// A shape that has drifted by no more than this, in pixels on either axis, from where the picture shows it stays
    /// there for up to `MostHeldPictures`, though it may be painted again; once it goes further, or has stayed that
    /// long, it is painted where it is. Shapes that meet at a corner stay or go together. 0 keeps none back.
    float heldDrift = 0;

private:
    struct TextureState {
        const Texture* texture;
        LifeId life;
        std::size_t generation;
    };

    bool CanKeep(const DrawList& list);
    void Compare(const DrawList& list);
    /// Paints where they are now the held shapes that meet, through any chain of held shapes, one that is painted
    /// where it is now.
    void ReleaseJoined(const DrawList& list);
    /// Marks the items of the one list that were not matched with the other.
    void MarkUnmatched(const DrawList& list, const std::vector<bool>& isMatched);
    void Mark(const Box& box);
    void MergeMarks(Vec2i size);
    double Share(Vec2i size) const;
    /// Each item that meets a region, cut to it, in the list's order.
    void BuildRepaint(const DrawList& list);
    /// The convex polygon in `corners_`, cut to the region.
    std::span<const Corner> CutTo(const Box& region);
    Plan Whole(const DrawList& list);
    /// The list, or a copy of it with the held shapes where they were.
    const DrawList& HoldDrifting(const DrawList& list);
    void Remember(const DrawList& list);

    bool hasLast_ = false;
    DrawList last_;
    std::vector<std::uint64_t> lastKeys_;
    /// For each shape of the last picture, for how many pictures it has stayed where an earlier one showed it.
    std::vector<std::uint16_t> lastHeldFor_;
    std::vector<TextureState> lastTextures_;

    // Working memory, kept from one picture to the next.
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint16_t> heldFor_;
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
    /// Of the held shapes' corners, by their place's bits, one held shape there.
    std::unordered_map<std::uint64_t, std::size_t> heldAt_;
    /// For each held shape, another of its group, or itself.
    std::vector<std::size_t> groupOf_;
    std::vector<bool> isReleased_;
    DrawList shown_;
    std::vector<Corner> corners_;
    std::vector<Corner> cut_;
    std::vector<Corner> cutting_;
    DrawList repaint_;
};
