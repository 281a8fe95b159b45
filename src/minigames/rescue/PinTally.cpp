#include "minigames/rescue/PinTally.h"

#include "engine/tween/Tweens.h"
#include "services/audio/SoundManager.h"

namespace {

constexpr float PopSeconds = 0.3f;

}  // namespace

void PinTally::CountPull() {
    SoundManager::Play(Sounds::Tap);
    if (rings.empty()) return;
    Tweens::Scale(*rings.back(), {}, PopSeconds).SetEase(Ease::InBack);
    rings.pop_back();
    if (rings.empty()) Tweens::Scale(Owner(), {}, PopSeconds).SetEase(Ease::InBack);
}
