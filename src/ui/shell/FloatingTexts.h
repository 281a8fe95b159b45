/// Pooled texts that rise from a place in the world.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class WorldText;

/// An amount that rises, waits, and goes back to the pool.
class EfxMoney : public Component {
public:
    Handle<WorldText> txtMoney;
    float height = 3;
    float animTime = 0.5f;
    float autoHide = 1;

    /// `pos` is local.
    void DoInit(std::string_view money, Vec2 pos);
};

class TextMeshEffectManager : public Component {
public:
    /// Holds a `WorldText`.
    Template textMesh;
    float moveYOffset = 1;
    float timeAnimation = 0.25f;
    int initialPoolSize = 10;

    void DoAnimation(std::string_view text, Color color, Vec2 startPos) {
        DoAnimation(text, color, startPos, moveYOffset, timeAnimation);
    }
    void DoAnimation(std::string_view text, Color color, Vec2 startPos, float yOffset, float seconds);

private:
    void FirstFrame() override;
};

namespace TextMeshExtend {

void DoMoveY(WorldText& textMesh, std::string_view text, float yOffset, float timeAnimation, Action actionOnDone = {});

}  // namespace TextMeshExtend
