/*
 * Wraps `Tweens` for widget properties. A position goes through the getter and setter of `UiRect`,
 * because a new one must be applied to the object and the getter settles pending layouts first;
 * alpha and fill are plain fields that are tweened directly.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Image.h"

Tween& UiTweens::Move(UiRect& rect, Vec2 anchoredPosition, float duration) {
    const auto get = [&rect] { return rect.AnchoredPosition(); };
    const auto set = [&rect](Vec2 position) { rect.SetAnchoredPosition(position); };
    return Tweens::To(rect, get, set, anchoredPosition, duration);
}

Tween& UiTweens::Fade(AlphaGroup& group, float alpha, float duration) {
    return Tweens::Field(group, group.alpha, alpha, duration);
}

Tween& UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    return Tweens::Field(graphic, graphic.color.a, alpha, duration);
}

Tween& UiTweens::Fill(Image& image, float amount, float duration) {
    return Tweens::Field(image, image.fillAmount, amount, duration);
}
