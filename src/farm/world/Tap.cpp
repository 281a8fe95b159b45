#include "farm/world/Tap.h"

#include "engine/input/TouchCamera.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/helpers/Util.h"

void TapRule::Press() {
    if (Util::IsMouseOverUI()) return;
    mouseTime_ = Time::Now();
    vitricu_ = PointerInWorld();
}

bool TapRule::Release() {
    const std::optional<double> pressedAt = std::exchange(mouseTime_, std::nullopt);
    return pressedAt && !TouchCamera::IsDragging() && !Util::IsMouseOverUI() && Time::Now() - *pressedAt < reach_ &&
           Distance(PointerInWorld(), vitricu_) < reach_;
}

void Squash::Play() const {
    constexpr float ReturnDelay = 0.1f;
    if (!sacleWhenClick || !childScale) return;
    Tweens::Kill(*childScale);
    Tweens::Scale(*childScale, vtScale, scaleTime / 2);
    Tweens::Scale(*childScale, {1, 1}, scaleTime).SetDelay(ReturnDelay).SetEase(Ease::OutBack);
}
