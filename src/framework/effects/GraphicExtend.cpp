/*
 * Builds pops, fades and slides from tweens on the graphic's scale, alpha and anchored position.
 * Two-way effects start their second tween when the first completes, so the caller's action runs
 * after the last step. The callbacks hold the graphic by reference, which relies on the tweens
 * ending with it.
 */
#include "framework/effects/GraphicExtend.h"

#include "engine/tween/Tweens.h"

namespace {

/// Of the whole time of a pop, the share of growing, and of shrinking.
constexpr float PopEdgeShare = 0.125f;

Tween& MoveY(Graphic& graphic, float y, float seconds) {
    UiRect& rect = graphic.Rect();
    return Tweens::To(
        graphic, [&rect] { return rect.AnchoredPosition().y; },
        [&rect](float value) {
            // Reads x afresh at each step, so a sideways move made meanwhile is kept.
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, value});
        },
        y, seconds);
}

}  // namespace

void GraphicExtend::DOScale(Graphic& graphic, float timeAnimation, float startValue, float endValue, float timeDelay,
                            Action actionOnDone) {
    const auto setScale = [&graphic](float scale) { graphic.Owner().SetLocalScale(scale); };
    // Applied at once, so the graphic already has its starting size while the delay runs.
    setScale(startValue);
    Tweens::Value(graphic, startValue, endValue, timeAnimation, setScale)
        .SetDelay(timeDelay)
        .OnComplete(std::move(actionOnDone));
}

void GraphicExtend::DOScaleInOut(Graphic& graphic, float timeIn, float timeAppear, float timeOut, Action actionOnDone) {
    // The time at full size is simply the delay of the shrinking tween.
    DOScale(graphic, timeIn, 0, 1, 0, [=, &graphic] { DOScale(graphic, timeOut, 1, 0, timeAppear, actionOnDone); });
}

void GraphicExtend::DOScaleInOut(Graphic& graphic, float totalTime, Action actionOnDone) {
    // A total of 2 seconds gives 0.25 to grow, 1.5 at full size and 0.25 to shrink.
    const float edge = totalTime * PopEdgeShare;
    DOScaleInOut(graphic, edge, totalTime - 2 * edge, edge, std::move(actionOnDone));
}

void GraphicExtend::DOFadeInOut(Graphic& graphic, float timeAnimationIn, float timeAppear, float timeAnimationOut,
                                float startValue, float endValue, float delayTime, bool reverse, Action actionOnDone) {
    const Action fadeOut = [=, &graphic] {
        DOFadeIn(graphic, timeAnimationOut, timeAppear, endValue, startValue, actionOnDone);
    };
    // Without `reverse`, `timeAppear` and `timeAnimationOut` go unused and the caller's action
    // follows the first fade.
    DOFadeIn(graphic, timeAnimationIn, delayTime, startValue, endValue, reverse ? fadeOut : actionOnDone);
}

void GraphicExtend::DOFadeIn(Graphic& graphic, float timeAnimation, float delayTime, float startValue, float endValue,
                             Action actionOnDone) {
    // The tween runs from the current alpha, so the start value must be in place first; it also
    // shows during the delay.
    ColorUIExtend::SetAlpha(graphic, startValue);
    Tweens::Field(graphic, graphic.color.a, endValue, timeAnimation)
        .SetDelay(delayTime)
        .OnComplete(std::move(actionOnDone));
}

void GraphicExtend::DOOffsetY(Graphic& graphic, float yOffset, float timeAnimation, float timeDelay,
                              Action actionOnDone) {
    // The goal is fixed at the call, not when the delay ends: from y 10 an offset of 5 leads to
    // 15, wherever the graphic is by then.
    MoveY(graphic, graphic.Rect().AnchoredPosition().y + yOffset, timeAnimation)
        .SetDelay(timeDelay)
        .OnComplete(std::move(actionOnDone));
}

void GraphicExtend::DoMoveY(Graphic& graphic, float posY, float timeAnimation, Action actionOnDone) {
    MoveY(graphic, posY, timeAnimation).OnComplete(std::move(actionOnDone));
}
