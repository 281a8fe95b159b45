/// Delivers the primary pointer to the colliders under it. The UI does not shield them: an object that must not react
/// through a panel asks `Ui::IsPointerOver`.
#pragma once

#include "engine/base/Handle.h"

class Collider;

class WorldPointer {
public:
    void Dispatch();

private:
    Handle<Collider> pressed_;
    bool isInside_ = false;
};
