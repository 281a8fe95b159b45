/// A clipped window on a larger content, moved by dragging or by the wheel. It shares a drag with its rows: one along
/// its axis scrolls, one across it goes to the row. Switching scrolling off leaves every drag to the rows.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandler.h"

class ScrollView : public Clip, public PointerHandler {
public:
    explicit ScrollView(Axis axis) : axis_(axis) {}

    /// The switch for scrolling. Disabling the component would end the clipping too.
    bool scrolls = true;
    /// The rim of the view that lets the pointer through: room that is only there for rows to be drawn in.
    const Margins& OpenRim() const { return openRim_; }
    void SetOpenRim(const Margins& rim) {
        openRim_ = rim;
        Owner().NoteChange();
    }

    /// A child named "Content" that spans the view across the axis and is fitted along it to the layout group that the
    /// builder adds to it. At anchored position zero it shows its start.
    UiRect& Content() const { return *content_; }
    /// How far the view is from the start, and how far it can be, in UI units.
    float Offset() const;
    float MaxOffset() const;
    /// Jumps there, within the ends, and stops.
    void ScrollTo(float offset);

    bool Blocks(Vec2 local) const override { return openRim_.Inside(Rect().LocalBox()).Contains(local); }
    bool ClaimsDrag(const PointerEvent& event) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { isDragged_ = false; }

private:
    void Attached() override;

    Margins openRim_;
    void Disabled() override;
    void Update() override;

    /// The way the content moves as the offset grows.
    Vec2 Forward() const { return axis_ == Axis::Horizontal ? Vec2{-1, 0} : Vec2{0, 1}; }
    float Overshoot(float offset) const { return offset - std::clamp(offset, 0.f, MaxOffset()); }
    void SetOffset(float offset);
    void HearPointer();
    void Glide(float seconds);

    Axis axis_;
    Handle<UiRect> content_;
    bool isDragged_ = false;
    float pulledTo_ = 0;  // Where the drag would have the content if the ends did not resist.
    float lastOffset_ = 0;
    float speed_ = 0;
};
