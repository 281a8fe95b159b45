/*
 * Pops up a pooled button at a given place and hands its message back when the move is chosen,
 * then recycles itself.
 */
#include "farm/world/UIUpMove.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "framework/pool/ObjectPool.h"
#include "services/audio/SoundManager.h"

namespace {

constexpr float PopSeconds = 0.2f;
constexpr float PopFromScale = 0.5f;

}  // namespace

void UIUpMove::Init(const MessagerUpMove& msg) {
    msg_ = msg;
    Owner().SetPosition(msg.pos);
    // Resets the scale that an earlier use of the pooled object left behind.
    Owner().SetLocalScale(PopFromScale);
    Tweens::Scale(Owner(), {1, 1}, PopSeconds).SetEase(Ease::OutBack);
    SoundManager::Play(Sounds::Tap);
}

void UIUpMove::EventStartMove() {
    PostEvent(EventID::OnCompliteUpMove, msg_);
    ObjectPool::Recycle(*this);
}

void UIUpMove::Update() {
    if (!Input::PointerPressed()) return;
    const Object* pressed = Ui::UnderPointer();
    // A press on the button or its children must not recycle it here, or it would be gone before
    // its own click. A press over no UI object dismisses it too.
    if (!pressed || !pressed->IsWithin(Owner())) ObjectPool::Recycle(*this);
}
