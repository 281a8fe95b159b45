/*
 * Paints a graphic with its tint or its shade, and asks the alpha groups up the tree whether input
 * is allowed.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Painter.h"

void Graphic::Paint(Painter& painter, const UiScope& scope) {
    if (color.a <= 0) return;
    if (!shade) return PaintTinted(painter, scope.tint);

    const Box box = Rect().LocalBox();
    const Affine toShares = (Owner().ToWorld() * Affine::From(box.min, 0, box.Size())).Inverse();
    painter.shade = [&](Vec2 position, Color own) { return shade(toShares.Point(position), own) * scope.tint; };
    // White, because the shade already multiplies by the scope's tint.
    PaintTinted(painter, Color::White());
    // The function refers to locals of this call and must not outlive it.
    painter.shade = nullptr;
}

bool AlphaGroup::AllowsInput(const Object& object) {
    const AlphaGroup* group = object.Find<AlphaGroup>();
    if (group && group->IsLive() && !group->interactable) return false;
    return !object.Parent() || AllowsInput(*object.Parent());
}
