/// A pooled effect that shows a product's icon for a moment, and then returns to the pool.
#pragma once

#include "engine/scene/Object.h"

class Animator;
class ParticleSystem;
class Sprite;
class SpriteRenderer;

class FxPool : public Component {
public:
    Handle<SpriteRenderer> sprite;
    float timeDelay = 1.5f;
    /// Optional: throws copies of the icon.
    Handle<ParticleSystem> particle;
    /// Optional: plays "show" with each use.
    Handle<Animator> anim;

    void FillData(const Sprite& spr, Vec2 pos);

private:
    void Enabled() override { CallAfter(timeDelay, &FxPool::Delay); }
    void Disabled() override { CancelDelayedCalls(); }
    void Delay();
};
