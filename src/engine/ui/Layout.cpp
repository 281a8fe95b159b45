/*
 * Measures the active children of a group as one block, aligns that block in the padded rectangle
 * and places each child in it. `LayoutGroup` runs these steps and leaves measuring and placing to
 * the line and grid kinds, whose `Extent` and `PlaceIn` must agree on sizes and gaps.
 * `ContentSizeFitter` works the other way, from the content to the size of its rectangle.
 */
#include "engine/ui/Layout.h"

void LayoutGroup::Arrange() {
    const std::vector<UiRect*> items = Items();
    const Box room = padding.Inside(Rect().LocalBox());
    const Vec2 extent = Extent(items);
    // With 300 of room, an extent of 200 and an alignment of 0.5, the block starts 50 in.
    const Vec2 corner = room.min + (room.Size() - extent) * alignment;
    PlaceIn({corner, corner + extent}, items);
}

void LayoutGroup::Put(UiRect& item, Vec2 topLeft) const {
    const Vec2 size = item.Size();
    const Vec2 pivot = topLeft + size * (item.Pivot() - Anchor::TopLeft);
    // The size of a stretched item depends on its parent, so it is pinned to one point at the size
    // it had.
    if (item.AnchorMin() != item.AnchorMax()) item.SetAnchors(Anchor::Centre, Anchor::Centre).SetSize(size);
    // An anchored position counts from the anchor's point in the parent, not from the local
    // origin.
    item.SetAnchoredPosition(pivot - Rect().LocalBox().min - Rect().Size() * item.AnchorMin());
}

std::vector<UiRect*> LayoutGroup::Items() const {
    std::vector<UiRect*> items;
    for (const Object* child : Owner().Children()) {
        UiRect* rect = child->IsActiveInScene() ? child->Find<UiRect>() : nullptr;
        if (rect && !rect->ignoresLayout) items.push_back(rect);
    }
    return items;
}

Vec2 LineLayout::Extent(const std::vector<UiRect*>& items) const {
    const int along = axis_ == Axis::Horizontal ? 0 : 1;
    const int across = 1 - along;
    Vec2 extent;
    for (const UiRect* item : items) {
        // Gaps lie only between items: three of 50 with a spacing of 10 take 170.
        extent[along] += item->Size()[along] + (item == items.front() ? 0 : spacing);
        extent[across] = std::max(extent[across], item->Size()[across]);
    }
    return extent;
}

void LineLayout::PlaceIn(const Box& block, const std::vector<UiRect*>& items) const {
    Vec2 pen{block.min.x, block.max.y};
    for (UiRect* item : items) {
        const Vec2 size = item->Size();
        const Vec2 spare = block.Size() - size;
        if (axis_ == Axis::Horizontal) {
            Put(*item, {pen.x, pen.y - spare.y * (1 - alignment.y)});
            pen.x += size.x + spacing;
        } else {
            Put(*item, {pen.x + spare.x * alignment.x, pen.y});
            pen.y -= size.y + spacing;
        }
    }
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    constexpr float Tolerance = 0.01f;
    // The last column needs no gap after it, so one is added to the room: 320 with cells of 100
    // and gaps of 10 gives 330 / 110, three columns. The tolerance keeps a rounding error from
    // losing the third.
    const float room = Rect().Size().x - padding.Total().x + spacing.x + Tolerance;
    return std::max(1, static_cast<int>(room / std::max(cellSize.x + spacing.x, 1.f)));
}

Vec2 GridLayout::Extent(const std::vector<UiRect*>& items) const {
    if (items.empty()) return {};
    // Rounds up: 7 items in 3 columns take 6 / 3 + 1 = 3 rows.
    const int rows = (static_cast<int>(items.size()) - 1) / ColumnCount() + 1;
    return Vec2(ColumnCount(), rows) * (cellSize + spacing) - spacing;
}

void GridLayout::PlaceIn(const Box& block, const std::vector<UiRect*>& items) const {
    const int columnCount = ColumnCount();
    int index = 0;
    for (UiRect* item : items) {
        const Vec2 cell(index % columnCount, -(index / columnCount));
        Put(item->SetSize(cellSize), Vec2{block.min.x, block.max.y} + cell * (cellSize + spacing));
        ++index;
    }
}

void ContentSizeFitter::Arrange() {
    for (const Widget* widget : Rect().Widgets()) {
        const std::optional<Vec2> content = widget && widget->IsLive() ? widget->ContentSize() : std::nullopt;
        if (!content) continue;
        Vec2 size = Rect().Size();
        if (fit != Fit::Height) size.x = std::max(content->x, minSize.x);
        if (fit != Fit::Width) size.y = std::max(content->y, minSize.y);
        if (!Near(size, Rect().Size())) Rect().SetSize(size);
        // The first live widget that has a content size decides alone.
        return;
    }
}
