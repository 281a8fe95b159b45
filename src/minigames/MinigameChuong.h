/// The cage that a win lets fall: hearts rise from it when it lands.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

class MinigameChuong : public Component {
public:
    static constexpr const char* Tag = "chuong";
    static constexpr const char* GroundTag = "mat_dat";

    Handle<Object> effectTym;
    Signal<> landed;

    void CollisionBegin(Collider& other) override {
        if (!other.Is(GroundTag) || effectTym->IsActive()) return;
        effectTym->SetActive(true);
        landed();
    }
};
