/*
 * Keeps each enabled collider in the shared lists that physics reads, and answers where its shape
 * lies in the world.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/LiveColliders.h"
#include "engine/physics/PlacedShape.h"
#include "engine/scene/Object.h"

void Collider::Enabled() {
    LiveColliders::Get().all.push_back(this);
    // Decided only here: a body that is added above later does not make this a mover until it is
    // enabled again.
    if (AttachedBody()) LiveColliders::Get().movers.push_back(this);
}

void Collider::Disabled() {
    std::erase(LiveColliders::Get().all, this);
    std::erase(LiveColliders::Get().movers, this);
}

Box Collider::Bounds() const { return Owner().ToWorld().Bounds(shape.Bounds()); }

bool Collider::Contains(Vec2 worldPoint) const {
    return Bounds().Contains(worldPoint) && PlacedShape(shape, Owner().ToWorld()).Contains(worldPoint);
}

Body* Collider::AttachedBody() const { return Owner().FindAbove<Body>(); }

bool Collider::Is(std::string_view tag) const { return Owner().tag == tag; }
