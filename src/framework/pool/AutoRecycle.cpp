#include "framework/pool/AutoRecycle.h"

#include "engine/render/ParticleSystem.h"
#include "framework/pool/ObjectPoolExtensions.h"

void AutoRecycle::Enabled() {
    Listen(EventID::OnLevelUp, &AutoRecycle::Delay);
    CallAfter(timeDelay, &AutoRecycle::Delay);
}

void AutoRecycle::Delay() {
    // An earlier listener of the same level-up may have given the object back already.
    if (!Owner().IsActive()) return;
    if (isHide) {
        Owner().SetActive(false);
    } else {
        ObjectPoolExtensions::Recycle(*this);
    }
}

void ParticleSystemAutoRecycle::Created() {
    Owner().Get<ParticleSystem>().stopped.Connect(this, [this] { ObjectPoolExtensions::Recycle(*this); });
}
