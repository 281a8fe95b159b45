#include "engine/ui/Graphic.h"

#include "engine/render/Painter.h"

void Graphic::Paint(Painter& painter, const UiScope& scope) {
    if (color.a <= 0) return;
    PaintTinted(painter, scope.tint);
}
