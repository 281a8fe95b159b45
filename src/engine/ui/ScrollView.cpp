/*
 * Scrolls a content object inside a clip, by dragging, by the wheel and by its own momentum. A
 * drag sets the offset directly while `Update` measures its speed; once the drag is over, `Glide`
 * carries that speed on and springs back whatever lies past an end. `SetOffset` itself has no
 * limits, so each caller deals with the overshoot.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Ui.h"

namespace {

// Rates of exponential decay, per second.
constexpr float Friction = 3;
constexpr float FrictionPastEnd = 30;
constexpr float Spring = 14;
constexpr float SpeedSmoothing = 25;

/// The content comes no further than this off an end, however far it is pulled.
constexpr float MaxStretch = 160;
constexpr float RestSpeed = 4;
constexpr float RestDistance = 0.1f;
/// The speed that the wheel adds, for a pinch by a factor of e.
constexpr float WheelSpeed = 3500;

}  // namespace

float ScrollView::Offset() const { return Dot(content_->AnchoredPosition(), Forward()); }

float ScrollView::MaxOffset() const {
    const Vec2 excess = content_->Size() - Rect().Size();
    return std::max(axis_ == Axis::Horizontal ? excess.x : excess.y, 0.f);
}

void ScrollView::ScrollTo(float offset) {
    speed_ = 0;
    SetOffset(offset - Overshoot(offset));
}

bool ScrollView::ClaimsDrag(const PointerEvent& event) const {
    // Only a movement at least as much along the axis as across it is claimed; others are left to
    // handlers further up.
    return scrolls && std::abs(Dot(event.delta, Forward())) >= std::abs(Cross(event.delta, Forward()));
}

void ScrollView::OnDragBegin(const PointerEvent& /*event*/) {
    isDragged_ = scrolls;
    pulledTo_ = lastOffset_ = Offset();
    speed_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragged_) return;
    // The difference of two local points, so the drag is measured in the view's own units.
    pulledTo_ +=
        Dot(Rect().ScreenToLocal(event.position) - Rect().ScreenToLocal(event.position - event.delta), Forward());
    const float past = Overshoot(pulledTo_);
    // The pull past an end is damped: 320 past shows as 320 * 160 / 640 = 80, and no pull reaches
    // 160. `pulledTo_` keeps the undamped value, so the content follows the finger back along the
    // same curve.
    SetOffset(pulledTo_ - past + past * MaxStretch / (std::abs(past) + 2 * MaxStretch));
}

void ScrollView::Attached() {
    Clip::Attached();
    if (content_) return;
    const bool isRow = axis_ == Axis::Horizontal;
    Object& content = Owner().AddChild("Content");
    content_ =
        UiRect::Of(content)
            .SetPivot(isRow ? Anchor::Left : Anchor::Top)
            .Stretch({}, isRow ? Anchor::BottomLeft : Anchor::TopLeft, isRow ? Anchor::TopLeft : Anchor::TopRight);
    content.Add<ContentSizeFitter>(isRow ? ContentSizeFitter::Fit::Width : ContentSizeFitter::Fit::Height);
}

void ScrollView::Disabled() {
    isDragged_ = false;
    speed_ = 0;
}

void ScrollView::Update() {
    const float seconds = Time::RealDelta();
    // A frame without time would divide by zero below.
    if (seconds <= 0) return;
    if (isDragged_) {
        const float moved = Offset() - std::exchange(lastOffset_, Offset());
        // Smooths the speed alike at any frame rate; at 60 frames a second about 66% of the old
        // value stays. A finger held still lets it die away, so a release then throws nothing.
        speed_ = Lerp(moved / seconds, speed_, std::exp(-SpeedSmoothing * seconds));
    } else {
        HearPointer();
        Glide(seconds);
    }
}

void ScrollView::SetOffset(float offset) {
    content_->SetAnchoredPosition(content_->AnchoredPosition() + Forward() * (offset - Offset()));
}

/// A press anywhere on the view catches it; the wheel pushes it.
void ScrollView::HearPointer() {
    const bool isWheeled = scrolls && Input::Pinch() != 1 && Input::Fingers().empty();
    if (!isWheeled && !Input::PointerPressed()) return;
    const Object* under = Ui::UnderPointer();
    // The logarithm makes opposite wheel steps cancel out: factors of 2 and 0.5 add equal and
    // opposite speeds.
    if (under && under->IsWithin(Owner())) speed_ = isWheeled ? speed_ - WheelSpeed * std::log(Input::Pinch()) : 0;
}

void ScrollView::Glide(float seconds) {
    if (speed_ == 0 && Overshoot(Offset()) == 0) return;
    const float offset = Offset() + speed_ * seconds;
    const float past = Overshoot(offset);
    // Only the part past the end decays, so the content returns to the end itself. Below
    // `RestDistance` it snaps there, as decay alone would never arrive.
    const float stillPast = std::clamp(past * std::exp(-Spring * seconds), -MaxStretch, MaxStretch);
    SetOffset(offset - past + (std::abs(stillPast) < RestDistance ? 0 : stillPast));

    // Past an end the speed dies ten times as fast, which lets the spring win.
    speed_ *= std::exp(-(past == 0 ? Friction : FrictionPastEnd) * seconds);
    if (std::abs(speed_) < RestSpeed) speed_ = 0;
}
