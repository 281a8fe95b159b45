/// Gives an object a convex shape for the pointer, for rays and for contacts. It belongs to the nearest `Body` on or
/// above its object, and stands still (or goes where it is moved) when there is none.
#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

class Body;
class Renderer;

class Collider : public Component {
public:
    explicit Collider(Shape localShape, bool trigger = false) : shape(std::move(localShape)), isTrigger(trigger) {}

    /// In the object's own units. Fixed once a solid collider has met the physics step.
    Shape shape;
    /// A trigger stops nothing; it reports overlaps, provided that one of the two colliders has a body.
    bool isTrigger;
    bool takesPointer = true;
    float friction = 0.4f;
    float bounciness = 0;
    /// Whose place in the drawing order this has when colliders overlap under the pointer. When empty: the first
    /// renderer on or below the object, else above it.
    Handle<Renderer> drawnAs;

    /// In the world.
    Box Bounds() const;
    bool Contains(Vec2 worldPoint) const;
    Body* AttachedBody() const;
    /// The object's tag.
    bool Is(std::string_view tag) const;

private:
    void Enabled() override;
    void Disabled() override;
};
