/// Delivers the primary pointer to the colliders under it. The UI does not shield them: an object that must not react
/// through a panel asks `Ui::IsPointerOver`.
#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

class Collider;
class Object;

class WorldPointer {
public:
    /// Optional: its collider takes the pointer even where others are in front of it.
    static inline Handle<Object> favoured;

    /// The collider that would take a press at this place.
    static Collider* TakerAt(Vec2 worldPoint);

    void Dispatch();

private:
    Handle<Collider> pressed_;
    bool isInside_ = false;
};
