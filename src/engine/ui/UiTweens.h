/// Tweens of what widgets show. The target of each, for `Tweens::Kill`, is the component that it changes.
#pragma once

#include "engine/tween/Tweens.h"

class AlphaGroup;
class Graphic;
class Image;
class UiRect;

namespace UiTweens {

Tween& Move(UiRect& rect, Vec2 anchoredPosition, float duration);
Tween& Fade(AlphaGroup& group, float alpha, float duration);
Tween& Fade(Graphic& graphic, float alpha, float duration);
Tween& Fill(Image& image, float amount, float duration);

}  // namespace UiTweens
