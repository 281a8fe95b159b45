/// Makes the particles on its object fly to a target as they age: coins into the wallet.
#pragma once

#include "engine/render/ParticleSystem.h"

class ParticleLockAt : public Component {
public:
    Handle<Object> target;
    /// Found on the object when enabled.
    Handle<ParticleSystem> particle;
    /// How fast a particle turns toward the target.
    float drift = 10;
    /// Degrees added to the heading.
    float deltaAngle = 90;
    /// The pull grows from nothing to full over this many last seconds of a particle's life.
    float lockAtTime = 1;
    /// Taken from the system when enabled.
    float startLifetime = 5;
    float distanceToKill = 0.025f;
    bool isRotation = false;
    /// The depth that the particles fly to.
    float posZ = 0;
    /// A particle has ended; tells how many were alive in that frame.
    Signal<int> OnEmitDone;
    /// Asked for since the system last stopped.
    int NumParticlesAlive = 0;

    /// Starts the system at `count` particles a second, from `from` and towards `to` where they are given.
    void Emit(int count, Object* from = nullptr, Object* to = nullptr);
    void Emit(int count, Vec2 fromPos);

private:
    void Enabled() override;
    void AfterFrame() override;
    void Pull(Particle& flying, Vec2 goal) const;
};
