/*
 * Moves texts upwards by tweens and gives each back to the object pool at the end. EfxMoney runs a
 * sequence and recycles itself, while TextMeshEffectManager spawns a copy and passes its recycling
 * to DoMoveY.
 */
#include "ui/shell/FloatingTexts.h"

#include "engine/render/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "framework/pool/ObjectPool.h"

void EfxMoney::DoInit(std::string_view money, Vec2 pos) {
    Tweens::Kill(Owner());
    txtMoney->SetText(money);
    Owner().SetLocalPosition(pos);
    // With the default fields the text climbs 3 units in 0.5 s, stays for 1 s and is then
    // recycled.
    Tweens::StartSequence(Owner())
        .Append(Tweens::MoveLocal(Owner(), pos + Vec2{0, height}, animTime))
        .Append(Tweens::Delay(Owner(), autoHide))
        .SetId(*this)
        .OnComplete([this] { ObjectPool::Recycle(*this); });
}

void TextMeshEffectManager::DoAnimation(std::string_view text, Color color, Vec2 startPos, float yOffset,
                                        float seconds) {
    auto& copy = ObjectPool::Spawn<WorldText>(textMesh, Owner());
    copy.Owner().SetPosition(startPos);
    copy.color = color;
    TextMeshExtend::DoMoveY(copy, text, yOffset, seconds, [&copy] { ObjectPool::Recycle(copy); });
}

void TextMeshEffectManager::FirstFrame() { ObjectPool::CreatePool(textMesh, initialPoolSize); }

void TextMeshExtend::DoMoveY(WorldText& textMesh, std::string_view text, float yOffset, float timeAnimation,
                             Action actionOnDone) {
    Object& object = textMesh.Owner();
    textMesh.SetText(text);
    // The rise starts from the present position, so the caller must place the text first.
    Tweens::Move(object, object.Position() + Vec2{0, yOffset}, timeAnimation).OnComplete(std::move(actionOnDone));
}
