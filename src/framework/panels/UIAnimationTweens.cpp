#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "framework/effects/TransformTween.h"
#include "framework/panels/TextExtend.h"
#include "framework/panels/UIAnimation.h"

namespace {

/// The share of the time that the way there takes, when there is a way back.
constexpr float OutwardShare = 0.7f;
constexpr float ShortestCount = 0.25f;
constexpr float LongestCount = 1.5f;

bool TakeOver(Object* target, std::string_view helper) {
    if (target) {
        Tweens::Kill(*target);
    } else {
        Log::Error("[UIAnimation] {}: target NULL", helper);
    }
    return target != nullptr;
}

}  // namespace

void UIAnimation::DoScale(Object* target, float scaleTo, float timeAnimation, float delayTime, bool autoRevese) {
    if (TakeOver(target, "DoScale")) TransformTween::DoScale(target, 1, scaleTo, timeAnimation, delayTime, autoRevese);
}

void UIAnimation::DoMoveZ(Object* target, float from, float to, float timeAnimation, float delayTime, bool autoRevese,
                          Action onDone) {
    if (!TakeOver(target, "DoMoveZ")) return;
    const auto move = [target](float depth, float seconds, Ease ease) -> Tween& {
        return Tweens::Field(*target, target->depth, depth, seconds).SetEase(ease);
    };
    target->depth = from;
    Sequence& moves = Tweens::StartSequence(*target);
    if (autoRevese) {
        moves.Append(move(to, timeAnimation * OutwardShare, Ease::InCubic));
        moves.Append(move(from, timeAnimation * (1 - OutwardShare), Ease::OutCubic));
    } else {
        moves.Append(move(to, timeAnimation, Ease::OutCubic));
    }
    moves.SetDelay(delayTime).OnComplete(std::move(onDone));
}

void UIAnimation::DoRotateZ(Object* target, float to, float timeAnimation, float delayTime, Action onDone) {
    if (!TakeOver(target, "DoRotateZ")) return;
    Tweens::Rotate(*target, to, timeAnimation * OutwardShare)
        .SetEase(Ease::InOutCubic)
        .SetDelay(delayTime)
        .OnComplete(std::move(onDone));
}

void UIAnimation::DoAlpha(Image& image, float from, float to, float timeAnimation, float delayTime, bool autoRevese,
                          Action onDone) {
    const auto back = [=, &image] {
        FadeImageAnim(&image, timeAnimation * (1 - OutwardShare), 0, from, {}, onDone, Ease::OutCubic);
    };
    const auto there = [=, &image] {
        if (autoRevese)
            return FadeImageAnim(&image, timeAnimation * OutwardShare, delayTime, to, {}, back, Ease::Linear);
        FadeImageAnim(&image, timeAnimation, 0, to, {}, onDone, Ease::OutCubic);
    };
    FadeImageAnim(&image, 0, 0, from, {}, there, Ease::Linear);
}

void UIAnimation::DoShakeScreen(Object& target, float timeAnimation, float strength, float timeDelay, Action onDone) {
    Tweens::Kill(target);
    Tweens::Shake(target, timeAnimation, strength).SetDelay(timeDelay).OnComplete(std::move(onDone));
}

void UIAnimation::DoNumber(Label& text, int startValue, int endValue, const std::string& fomat, Action onDone) {
    DoNumber(text, startValue, endValue, fomat, 0.01f, "sfx_score_loop", "sfx_score_stop", std::move(onDone));
}

void UIAnimation::DoNumber(Label& text, int startValue, int endValue, const std::string& fomat,
                           float timeAnimationScale, const std::string& soundCount, const std::string& soundCompleted,
                           Action onDone) {
    const auto onChange = [soundCount] {
        if (!soundCount.empty()) SoundPlay(soundCount);
    };
    const auto onEnd = [soundCompleted, onDone = std::move(onDone)] {
        if (!soundCompleted.empty()) SoundPlay(soundCompleted);
        if (onDone) onDone();
    };
    const float seconds = std::clamp(static_cast<float>(endValue) * timeAnimationScale, ShortestCount, LongestCount);
    text.SetText(std::to_string(startValue));
    TextExtend::DOText(text, startValue, endValue, seconds, 0, fomat, onChange, onEnd);
}
