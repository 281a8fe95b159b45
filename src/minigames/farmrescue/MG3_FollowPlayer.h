/// An animal that waits until a key of its name frees it, and then trots after the hero. A foe must not touch it.
#pragma once

#include "minigames/farmrescue/MG3_Animal.h"

struct MessagerKeyHandle;

class MG3_FollowPlayer : public MG3_Animal {
public:
    /// Frees it.
    void SetTarget();

    void TriggerBegin(Collider& other) override;

private:
    void Enabled() override;
    void FirstFrame() override;
    void AfterFrame() override;

    void OnCompleteKeyHandle(const MessagerKeyHandle& key);

    Handle<Object> target_;
    float speed_ = 5;
    float distanceStop_ = 0;
};
