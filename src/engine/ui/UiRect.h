/// The rectangle of a UI object, and the base of the components that live on one.
///
/// A rectangle hangs from two anchors, which are shares of its parent's rectangle. Its pivot is the object's origin, so
/// the object's scale and rotation apply on top, and moving the object moves the rectangle. Lengths are art units.
#pragma once

#include <optional>

#include "engine/base/Anchor.h"
#include "engine/base/Color.h"
#include "engine/scene/Object.h"

class Painter;
class Widget;

struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
    static constexpr Margins Sides(float x, float y) { return {x, y, x, y}; }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Box Inside(const Box& box) const { return {box.min + Vec2{left, bottom}, box.max - Vec2{right, top}}; }
};

/// What an object and those above it impose on its graphics.
struct UiScope {
    Color tint;
    /// In the world.
    std::optional<Box> clip;
    bool blocksPointer = true;
};

class UiRect final : public Component {
public:
    /// The object's rectangle, added if it has none: 100 by 100, centred on its parent.
    static UiRect& Of(Object& object);

    // ---- Placing

    /// Puts the rectangle's centre at `position` from the point `anchor` of its parent.
    UiRect& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Puts the rectangle's own point `anchor` at `position` from the same point of its parent.
    UiRect& Dock(Vec2 anchor, Vec2 position, Vec2 size) { return Place(anchor, position, size).SetPivot(anchor); }
    /// Fills the parent, or the part of it between two anchors, less the margins.
    UiRect& Stretch(Margins margins = {}, Vec2 anchorMin = Anchor::BottomLeft, Vec2 anchorMax = Anchor::TopRight);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    UiRect& SetAnchors(Vec2 min, Vec2 max);
    UiRect& SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    UiRect& SetAnchoredPosition(Vec2 position);
    Vec2 Size() const;
    UiRect& SetSize(Vec2 size);
    UiRect& SetWidth(float width) { return SetSize({width, size_.y}); }
    UiRect& SetHeight(float height) { return SetSize({size_.x, height}); }

    /// Keeps the parent's layout group from placing this one: for a backdrop or a badge.
    bool ignoresLayout = false;

    // ---- Where it is. Unlike the object's own, these answers take pending layout and camera moves into account.

    /// Around the pivot.
    Box LocalBox() const;
    Box WorldBox() const { return ToWorld().Bounds(LocalBox()); }
    Box ScreenBox() const { return WorldToScreen().Bounds(WorldBox()); }
    /// The part of `ScreenBox` that the clips above leave; empty when it is faded out.
    Box VisibleScreenBox() const;
    Vec2 WorldPosition() const { return ToWorld().origin; }
    /// Puts the pivot over a point of the world, where it stays until the camera moves.
    void SetWorldPosition(Vec2 position);
    Vec2 ScreenToLocal(Vec2 position) const { return (WorldToScreen() * ToWorld()).Inverse().Point(position); }

    // ---- For the toolkit

    /// Through the main camera; without one, a world unit is a pixel.
    static Affine WorldToScreen();
    /// Runs the layouts whose input has changed.
    static void ResolveLayouts();
    void InvalidateLayout();
    const std::vector<Handle<Widget>>& Widgets() const { return widgets_; }
    /// Applies this object's widgets to the scope of its parent.
    void Narrow(UiScope& scope) const;

    /// Set on the root of a canvas: brings it in line with its camera.
    Action followView;

private:
    friend class Widget;

    void Attached() override;
    void Enabled() override { InvalidateParentLayout(); }
    void Disabled() override { InvalidateParentLayout(); }

    const Affine& ToWorld() const;
    Box OwnBox() const { return {-pivot_ * size_, (1.f - pivot_) * size_}; }
    Box AnchorBox() const;
    Vec2 AnchorPoint() const;
    Vec2 CurrentPosition() const { return position_ + (Owner().LocalPosition() - placedAt_); }
    UiRect& Apply();
    void InvalidateParentLayout();

    Handle<UiRect> parent_;
    std::vector<Handle<Widget>> widgets_;
    Vec2 anchorMin_ = Anchor::Centre;
    Vec2 anchorMax_ = Anchor::Centre;
    Vec2 pivot_ = Anchor::Centre;
    Vec2 position_;
    Vec2 beyondAnchors_{100, 100};  // The size less the distance between the anchors.
    Vec2 size_;
    Box applied_;    // What the children were last placed in.
    Vec2 placedAt_;  // The local position last given to the object; any difference is a move by someone else.
    bool isAttached_ = false;
    bool isQueued_ = false;
};

/// A component on a rectangle, which it adds if the object has none. Only a live widget is asked anything.
class Widget : public Component {
public:
    UiRect& Rect() const { return *rect_; }

    /// Tints, clips or shields from the pointer this object and all below it.
    virtual void Narrow(UiScope& /*scope*/) const {}
    virtual void Paint(Painter& /*painter*/, const UiScope& /*scope*/) {}
    /// Whether a pointer at this point of the rectangle stops here.
    virtual bool Blocks(Vec2 /*local*/) const { return false; }
    /// The size that the content asks for.
    virtual std::optional<Vec2> ContentSize() const { return {}; }
    /// Called after the rectangle, its content or the size or number of its children has changed.
    virtual void Arrange() {}

protected:
    void Attached() override;
    void Enabled() override { Rect().InvalidateLayout(); }

private:
    Handle<UiRect> rect_;
};
