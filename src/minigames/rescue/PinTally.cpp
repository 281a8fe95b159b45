/*
 * Taps at each pull, then drops one ring and narrows the bubble, or shrinks the whole object away
 * with the last ring.
 */
#include "minigames/rescue/PinTally.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "services/audio/SoundManager.h"

namespace {

constexpr float PopScale = 1.3f;
constexpr float PopSeconds = 0.3f;

}  // namespace

void PinTally::CountPull() {
    SoundManager::Play(Sounds::Tap);
    if (rings.empty()) return;
    if (rings.size() == 1) {
        Tweens::Scale(Owner(), {}, PopSeconds).SetEase(Ease::InBack);
    } else {
        rings.back()->SetActive(false);
        bubble->size.x -= Spacing;
        // Rings at -0.42, 0 and 0.42 lose the last and move by 0.21, which leaves -0.21 and 0.21,
        // centred again.
        for (Object* ring : rings) ring->SetLocalPosition(ring->LocalPosition() + Vec2{Spacing / 2, 0});
        Owner().SetLocalScale(PopScale);
        Tweens::Scale(Owner(), {1, 1}, PopSeconds).SetEase(Ease::OutBack);
    }
    rings.pop_back();
}
