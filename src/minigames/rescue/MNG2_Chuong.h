/// The cage at the end of a rescue level: the hero wins by reaching it.
#pragma once

#include "engine/scene/Object.h"

class MNG2_Chuong : public Component {
public:
    Handle<Object> effectTym;
    Signal<> reached;

    void CollisionBegin(Collider& other) override;
};
