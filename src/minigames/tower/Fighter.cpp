/*
 * Writes a fighter's number and pops its badge.
 */
#include "minigames/tower/Fighter.h"

#include "engine/render/text/WorldText.h"
#include "engine/tween/Tweens.h"

void Fighter::ShowHeath(WorldText& text) const {
    text.SetText(std::to_string(heathCurrent));
    Object& badge = *text.Owner().Parent();
    // A pop still running would fight the new one over the scale.
    Tweens::Kill(badge);
    badge.SetLocalScale(1.6f);
    Tweens::Scale(badge, {1, 1}, 0.4f).SetEase(Ease::OutBack);
}
