/// The widgets that place and size rectangles. They run only after something they depend on has changed; whoever
/// changes their fields while they are live calls `Rect().InvalidateLayout()`.
#pragma once

#include "engine/ui/UiRect.h"

enum class Axis { Horizontal, Vertical };

/// Places the active children in order, from the top left. A disabled group leaves them where they are.
class LayoutGroup : public Widget {
public:
    Margins padding;
    /// Where the children go when there is room to spare.
    Vec2 alignment = Anchor::Centre;

    std::optional<Vec2> ContentSize() const final { return Extent(Items()) + padding.Total(); }
    void Arrange() final;

protected:
    /// The size of the block that the items form.
    virtual Vec2 Extent(const std::vector<UiRect*>& items) const = 0;
    virtual void PlaceIn(const Box& block, const std::vector<UiRect*>& items) const = 0;

    void Put(UiRect& item, Vec2 topLeft) const;

private:
    std::vector<UiRect*> Items() const;
};

/// One row or column of children, each at its own size.
class LineLayout : public LayoutGroup {
public:
    float spacing;

protected:
    LineLayout(Axis axis, float gap, Vec2 align) : spacing(gap), axis_(axis) { alignment = align; }

private:
    Vec2 Extent(const std::vector<UiRect*>& items) const override;
    void PlaceIn(const Box& block, const std::vector<UiRect*>& items) const override;

    Axis axis_;
};

class HorizontalLayout : public LineLayout {
public:
    explicit HorizontalLayout(float gap = 0, Vec2 align = Anchor::Centre) : LineLayout(Axis::Horizontal, gap, align) {}
};

class VerticalLayout : public LineLayout {
public:
    explicit VerticalLayout(float gap = 0, Vec2 align = Anchor::Centre) : LineLayout(Axis::Vertical, gap, align) {}
};

/// Rows of cells of one size, which the children take on.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(Vec2 cell, Vec2 gap = {}, int columnCount = 0)
        : cellSize(cell), spacing(gap), columns(columnCount) {
        alignment = Anchor::Top;
    }

    Vec2 cellSize;
    Vec2 spacing;
    /// At 0, as many as fit.
    int columns;

private:
    int ColumnCount() const;
    Vec2 Extent(const std::vector<UiRect*>& items) const override;
    void PlaceIn(const Box& block, const std::vector<UiRect*>& items) const override;
};

/// Sizes its rectangle to the label or the layout group on the same object.
class ContentSizeFitter : public Widget {
public:
    enum class Fit { Width, Height, Both };

    explicit ContentSizeFitter(Fit sides = Fit::Both) : fit(sides) {}

    Fit fit;
    Vec2 minSize;

    void Arrange() override;
};
