#include "ui/shell/DoubleTapGuard.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

Button& DoubleTapGuard::Protect(Button& button) {
    auto& group = button.Owner().Add<AlphaGroup>();
    auto& guard = button.Owner().Add<DoubleTapGuard>();
    guard.group_ = group;
    button.clicked.Connect(&guard, &DoubleTapGuard::Rest);
    return button;
}

void DoubleTapGuard::Rest() {
    constexpr float DoubleTapSeconds = 0.3f;
    group_->interactable = false;
    Tweens::Kill(*this);
    Tweens::Delay(*this, DoubleTapSeconds, [this] { group_->interactable = true; }).SetUnscaled();
}
