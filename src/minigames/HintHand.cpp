/*
 * Loops a gesture for as long as its routine runs: jump to the first point, press, glide leg by
 * leg, let go.
 */
#include "minigames/HintHand.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float PauseSeconds = 0.35f;
constexpr float GlideSeconds = 1.1f;

}  // namespace

Routine HintHand::Demonstrate() {
    while (true) {
        Owner().SetLocalPosition(points.front());
        ShowPressed(false);
        co_await Seconds(PauseSeconds);
        ShowPressed(true);
        co_await Seconds(PauseSeconds);
        // A single point has no legs, and the division below would be by zero; the loop starts
        // over with the hand lifted.
        if (points.size() == 1) continue;

        // The whole glide lasts 1.1 seconds however many points there are: three points make two
        // legs of 0.55 seconds each.
        const float legSeconds = GlideSeconds / static_cast<float>(points.size() - 1);
        for (std::size_t leg = 1; leg < points.size(); ++leg) {
            Tweens::MoveLocal(Owner(), points[leg], legSeconds).SetEase(Ease::Linear);
            co_await Seconds(legSeconds);
        }
        ShowPressed(false);
        co_await Seconds(PauseSeconds);
    }
}

void HintHand::ShowPressed(bool isPressed) const {
    hand->sprite = Sprite::Named(isPressed ? "ui/icons/hand_press" : "ui/icons/hand");
    Tweens::Scale(hand->Owner(), Vec2(isPressed ? 1.2f : 1.45f), 0.15f);
}

void HintHand::Disabled() { Tweens::Kill(Owner()); }
