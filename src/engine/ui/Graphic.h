/// The base of the widgets that show something, and the two that change how a whole branch shows.
#pragma once

#include <utility>

#include "engine/ui/UiRect.h"

class Graphic : public Widget {
public:
    Color color;
    /// When set, recolours each corner that is drawn, given its place as shares of the rectangle: a gradient.
    std::function<Color(Vec2 share, Color color)> shade;

    bool BlocksPointer() const { return blocksPointer_; }
    void SetBlocksPointer(bool blocks) {
        if (std::exchange(blocksPointer_, blocks) != blocks) Owner().NoteChange();
    }
    /// When set, only the points of the rectangle for which it answers true stop the pointer: a mask with a hole. Its
    /// answer for a point must not change.
    void SetHitFilter(std::function<bool(Vec2 local)> filter) {
        hitFilter_ = std::move(filter);
        Owner().NoteChange();
    }
    bool Blocks(Vec2 local) const override { return blocksPointer_ && (!hitFilter_ || hitFilter_(local)); }
    void Paint(Painter& painter, const UiScope& scope) final;

protected:
    /// A kind that lets the pointer through sets this in its constructor.
    bool blocksPointer_ = true;

private:
    std::function<bool(Vec2 local)> hitFilter_;

    virtual void PaintTinted(Painter& painter, Color tint) = 0;
};

/// Fades, or switches off, its object and all below it.
class AlphaGroup : public Widget {
public:
    float alpha = 1;
    /// When false, the widgets below still stop the pointer, but hear no new press and no click.
    bool interactable = true;

    bool BlocksPointer() const { return blocksPointer_; }
    void SetBlocksPointer(bool blocks) {
        if (std::exchange(blocksPointer_, blocks) != blocks) Owner().NoteChange();
    }

    /// Whether every group on and above the object is interactable.
    static bool AllowsInput(const Object& object);

    void Narrow(UiScope& scope) const override {
        scope.tint.a *= Clamp01(alpha);
        scope.blocksPointer &= blocksPointer_;
    }

private:
    bool blocksPointer_ = true;
};

/// Keeps the drawing and the pointer hits of its object and all below it inside its upright rectangle.
class Clip : public Widget {
public:
    void Narrow(UiScope& scope) const override {
        const Box box = Owner().ToWorld().Bounds(Rect().LocalBox());
        scope.clip = box.Intersected(scope.clip.value_or(box));
    }
};
