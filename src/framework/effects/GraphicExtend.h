/// Pops, fades and slides of a UI graphic; times are seconds. The tweens' target is the graphic, so they end with it
/// and `Tweens::Kill(graphic)` stops them.
#pragma once

#include "engine/ui/Graphic.h"

class WorldText;

/// For a UI graphic or a text in the world.
namespace ColorUIExtend {

template <class T>
concept Tinted = std::derived_from<T, Graphic> || std::same_as<T, WorldText>;

Color GetColor(const Tinted auto& graphic) { return graphic.color; }
void SetColor(Tinted auto& graphic, Color color) { graphic.color = color; }
Color SetAlpha(Tinted auto& graphic, float alpha) { return graphic.color = graphic.color.WithAlpha(alpha); }

}  // namespace ColorUIExtend

namespace GraphicExtend {

void DOScale(Graphic& graphic, float timeAnimation, float startValue, float endValue, float timeDelay = 0,
             Action actionOnDone = {});
/// From nothing to full size and, after `timeAppear`, back.
void DOScaleInOut(Graphic& graphic, float timeIn, float timeAppear, float timeOut, Action actionOnDone = {});
void DOScaleInOut(Graphic& graphic, float totalTime, Action actionOnDone = {});

/// Fades to `endValue` and, with `reverse`, back to `startValue` after `timeAppear`.
void DOFadeInOut(Graphic& graphic, float timeAnimationIn, float timeAppear, float timeAnimationOut,
                 float startValue = 0, float endValue = 1, float delayTime = 0, bool reverse = true,
                 Action actionOnDone = {});
void DOFadeIn(Graphic& graphic, float timeAnimation, float delayTime = 0, float startValue = 0, float endValue = 1,
              Action actionOnDone = {});

// Of the anchored position.
void DOOffsetY(Graphic& graphic, float yOffset, float timeAnimation, float timeDelay = 0, Action actionOnDone = {});
void DoMoveY(Graphic& graphic, float posY, float timeAnimation, Action actionOnDone = {});
inline void SetAnchorPos(Graphic& graphic, Vec2 position) { graphic.Rect().SetAnchoredPosition(position); }

}  // namespace GraphicExtend
