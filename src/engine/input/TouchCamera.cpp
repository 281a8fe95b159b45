#include "engine/input/TouchCamera.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Ui.h"

namespace {

// Rates a second at which a difference dies away.
constexpr float FollowRate = 12;
constexpr float InertiaRate = 4.5f;
constexpr float VelocityRate = 25;

/// How far a finger goes before it drags the view, as a share of the screen's height. Less is a tap that wobbled.
constexpr float DragThreshold = 0.019f;

/// The share of a difference that dies away in this frame.
float Decay(float rate) { return 1 - std::exp(-rate * Time::RealDelta()); }

}  // namespace

void TouchCamera::Created() {
    camera_ = Owner().Get<Camera>();
    isDragging_ = false;
    target_ = Owner().Position();
    targetSize_ = camera_->size;
    zoomCentre_ = Screen::Bounds().Centre();
}

void TouchCamera::SetTarget(Vec2 position) {
    target_ = position;
    velocity_ = {};
    zoomCentre_ = Screen::Bounds().Centre();
}

void TouchCamera::JumpTo(Vec2 position) {
    SetTarget(position);
    Owner().SetPosition(Clamped(position));
}

void TouchCamera::SetSize(float size) { camera_->size = targetSize_ = size; }

Vec2 TouchCamera::Clamped(Vec2 position) const {
    const Vec2 slack = bounds.Size() - camera_->View().Size();
    return Box::Around(bounds.Centre(), {std::max(slack.x, 0.f), std::max(slack.y, 0.f)}).Clamp(position);
}

void TouchCamera::AfterFrame() {
    // A pan that has begun goes on when the finger strays over a button.
    const bool isOverUi = !isDragging_ && Ui::IsPointerOver();
    const bool isFree = isMoveObject || (!isOverUi && !LockCam && !isZoomCam);
    if (Input::Fingers().empty()) {
        isGestureYielded_ = isDragging_ = false;
    } else if (!isFree || isOverUi) {
        isGestureYielded_ = true;
    }
    if (!isFree || !camera_->IsLive()) {
        velocity_ = {};  // Or the view would set off again by itself when it is freed.
        return;
    }

    Zoom();
    if (Input::Fingers().empty() || isGestureYielded_) {
        Glide();
    } else {
        Drag();
    }
    target_ = Clamped(target_);
    Owner().SetPosition(Clamped(Owner().Position()));
}

void TouchCamera::Zoom() {
    if (Input::Pinch() != 1) zoomCentre_ = Input::PinchCentre();
    const float largest = std::min({maxSize, bounds.Size().y / 2, bounds.Size().x / 2 / Screen::Aspect()});
    targetSize_ = std::min(std::max(targetSize_ / Input::Pinch(), minSize), largest);
    if (std::abs(targetSize_ - camera_->size) < 1e-3f) return;
    // The view holds still under a finger that may yet be a tap.
    if (Input::Fingers().size() == 1 && !isDragging_ && Input::Pinch() == 1) return;

    // What lies under the fingers stays under them.
    const Vec2 before = camera_->ScreenToWorld(zoomCentre_);
    camera_->size = Lerp(camera_->size, targetSize_, Input::Fingers().size() > 1 ? 1 : Decay(FollowRate));
    const Vec2 shift = before - camera_->ScreenToWorld(zoomCentre_);
    target_ += shift;
    Owner().SetPosition(Owner().Position() + shift);
}

void TouchCamera::Drag() {
    const std::vector<Finger>& fingers = Input::Fingers();
    Vec2 pixels;
    for (const Finger& finger : fingers) pixels += finger.delta / static_cast<float>(fingers.size());

    if (!isDragging_) {
        velocity_ = {};
        if (fingers.size() == 1) {
            pixels = fingers.front().position - fingers.front().start;
            if (Length(pixels) < DragThreshold * static_cast<float>(Screen::Size().y)) return;
        }
        isDragging_ = true;
        grabbed();
    }
    const Vec2 motion = -camera_->ToScreen().Inverse().Vector(pixels);
    if (Time::RealDelta() > 0) velocity_ = Lerp(velocity_, motion / Time::RealDelta(), Decay(VelocityRate));
    target_ = Owner().Position() + motion;
    Owner().SetPosition(target_);
}

void TouchCamera::Glide() {
    const Vec2 coast = velocity_ * Time::RealDelta();
    velocity_ = Length(velocity_) < 0.05f ? Vec2{} : velocity_ * (1 - Decay(InertiaRate));
    target_ += coast;
    const Vec2 position = Owner().Position() + coast;
    Owner().SetPosition(Distance(position, target_) < 1e-3f ? target_ : Lerp(position, target_, Decay(FollowRate)));
}
