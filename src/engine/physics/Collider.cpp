#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlacedShape.h"
#include "engine/scene/Object.h"

void Collider::Enabled() { Physics::Get().Add(*this); }

void Collider::Disabled() { Physics::Get().Remove(*this); }

Box Collider::Bounds() const { return Owner().ToWorld().Bounds(shape.Bounds()); }

bool Collider::Contains(Vec2 worldPoint) const {
    return Bounds().Contains(worldPoint) && PlacedShape(shape, Owner().ToWorld()).Contains(worldPoint);
}

Body* Collider::AttachedBody() const { return Owner().FindAbove<Body>(); }

bool Collider::Is(std::string_view tag) const { return Owner().tag == tag; }
