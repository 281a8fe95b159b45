/*
 * Puts the icon and place into a reused effect and replays its optional parts; `Delay` recycles it
 * when the timer from `Enabled` ends.
 */
#include "farm/world/FxPool.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/pool/ObjectPool.h"

void FxPool::FillData(const Sprite& spr, Vec2 pos) {
    sprite->sprite = spr;
    Owner().SetPosition(pos);
    if (particle) particle->settings.sprites = {spr};
    if (anim) anim->Play("show");
}

void FxPool::Delay() { ObjectPool::Recycle(*this); }
