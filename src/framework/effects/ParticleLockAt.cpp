#include "framework/effects/ParticleLockAt.h"

#include "engine/time/Time.h"
#include "engine/ui/UiRect.h"

namespace {

/// A particle with no more seconds than this to live counts as arrived.
constexpr float LastMoment = 0.1f;

/// A widget's object lags behind a camera that has moved in this frame; its rectangle does not.
Vec2 PlaceOf(const Object& object) {
    const UiRect* rect = object.Find<UiRect>();
    return rect ? rect->WorldPosition() : object.Position();
}

}  // namespace

void ParticleLockAt::Enabled() {
    particle = Owner().Get<ParticleSystem>();
    startLifetime = particle->settings.lifetime.max;
    particle->settings.lifetime = {startLifetime};
}

void ParticleLockAt::Emit(int count, Object* from, Object* to) {
    if (from) Owner().SetPosition(PlaceOf(*from));
    if (to) target = to;
    particle->settings.rate = static_cast<float>(count);
    // A pooled effect is put away as it stops, before its after-frame call can see that.
    if (!particle->IsPlaying()) NumParticlesAlive = 0;
    NumParticlesAlive += count;
    particle->Play();
}

void ParticleLockAt::Emit(int count, Vec2 fromPos) {
    Owner().SetPosition(fromPos);
    Emit(count);
}

void ParticleLockAt::AfterFrame() {
    if (!particle->IsPlaying()) NumParticlesAlive = 0;
    if (!particle->IsPlaying() || !target) return;

    Owner().depth = target->depth;
    const Vec2 goal = PlaceOf(*target);
    const int alive = static_cast<int>(particle->Particles().size());
    int ended = 0;
    for (Particle& flying : particle->Particles()) {
        if (flying.remainingLifetime < lockAtTime * startLifetime) Pull(flying, goal);
        if (flying.remainingLifetime > LastMoment) continue;
        flying.remainingLifetime = 0;
        ++ended;
    }
    // After the loop, since a listener may emit more.
    while (ended-- > 0) OnEmitDone(alive);
}

void ParticleLockAt::Pull(Particle& flying, Vec2 goal) const {
    const float pull = Clamp01((lockAtTime - flying.remainingLifetime) / lockAtTime);
    flying.position = Lerp(flying.position, goal, pull);
    if (isRotation) {
        const float turn = std::remainder(deltaAngle + Heading(goal - flying.position) - flying.rotation, 360.f);
        flying.rotation += turn * Clamp01(pull * Time::Delta() * drift);
    }
    if (std::hypot(Distance(flying.position, goal), posZ - target->depth) < distanceToKill)
        flying.remainingLifetime = 0;
}
