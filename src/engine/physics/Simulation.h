/// Mirrors the bodies and solid colliders into a Box2D world, steps it and moves the objects to match. Private to the
/// physics folder.
#pragma once

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <utility>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

class Simulation : private b2ContactListener {
public:
    using Pair = std::pair<Handle<Collider>, Handle<Collider>>;

    Simulation();

    /// Answers the pairs that began to touch. They are reported afterwards, as Box2D is locked during its step.
    std::vector<Pair> Step(const std::vector<Collider*>& colliders);
    /// Shows every moving body at `share` of its last step, so that motion is smooth at any frame rate.
    void Show(float share);

private:
    struct Pose {
        Vec2 position;
        float degrees = 0;
    };
    /// A `Body`, or a collider without one.
    struct Rigid {
        Handle<Component> source;
        Handle<Body> body;
        b2Body* native = nullptr;
        Pose before;
        Pose shown;
        bool isUsed = true;
    };
    struct Solid {
        Handle<Collider> collider;
        b2Fixture* fixture = nullptr;
        Affine place;  // In its body's frame.
        bool isUsed = true;
    };

    void BeginContact(b2Contact* contact) override;
    Rigid& Mirror(Collider& collider);
    void Attach(Collider& collider, Rigid& rigid);
    void DropUnused();
    static void FollowHand(Rigid& rigid);
    static void Drive(Rigid& rigid);

    b2World world_;
    std::vector<Rigid> rigids_;
    std::vector<Solid> solids_;
    std::vector<Pair> begun_;
};
