/*
 * Works out the whole pose anew in each frame from the time since enabling, so no step depends on
 * the one before. Update wraps that time into one round and derives the hand's height, place and
 * sprite and the ripple from it.
 */
#include "ui/shell/PointingHand.h"

#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

namespace {

// One round: the hand comes down, stays or travels, and lifts.
constexpr float ApproachSeconds = 0.35f;
constexpr float TapSeconds = 0.2f;
constexpr float DragSeconds = 1.2f;
constexpr float LiftSeconds = 0.4f;
constexpr float RippleSeconds = 0.5f;
constexpr Vec2 Hover{16, -22};

}  // namespace

void PointingHand::Enabled() {
    startTime_ = Time::RealNow();
    Update();
}

void PointingHand::Update() {
    const Vec2 way = dragTo ? Owner().ToWorld().Inverse().Point(dragTo->Position()) : dragBy;
    const bool isDrag = way != Vec2{};
    const float heldSeconds = isDrag ? DragSeconds : TapSeconds;
    // A tap's round lasts 0.35 + 0.2 + 0.4 = 0.95 s, a drag's 1.95 s.
    const auto time =
        static_cast<float>(std::fmod(Time::RealNow() - startTime_, ApproachSeconds + heldSeconds + LiftSeconds));
    const float sincePress = time - ApproachSeconds;

    const float approach = Clamp01(time / ApproachSeconds);
    const float lift = Clamp01((sincePress - heldSeconds) / LiftSeconds);
    // Falls from 1 to 0 in the approach, stays 0 while pressed, and returns to 1 in the lift.
    const float height = Eased(Ease::InOutSine, 1 - approach + lift);
    image->Rect().SetAnchoredPosition(way * Eased(Ease::InOutSine, Clamp01(sincePress / heldSeconds)) + Hover * height);
    image->sprite = sincePress >= 0 && lift == 0 ? pressed : raised;
    image->color.a = isDrag ? 1 - height : 1;

    // Before the press this is 0, which scales the ripple to nothing.
    const float spread = Clamp01(sincePress / RippleSeconds);
    ripple->Owner().SetLocalScale(Eased(Ease::OutCubic, spread));
    ripple->color.a = 1 - spread;
}
