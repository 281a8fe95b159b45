/// Steps the bodies, reports contacts and answers rays and point tests.
///
/// Box2D moves the solid bodies. Triggers are found here by plain overlap tests, so they work the same for objects
/// that fall, objects moved by hand and widgets. While no collider has a body, a step costs next to nothing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/physics/LiveColliders.h"

class Collider;
class Object;
class Simulation;

struct RayHit {
    Collider& collider;
    Vec2 point;
};

struct RayFilter {
    /// Colliders on and below this object are passed through.
    const Object* ignored = nullptr;
    bool hitsTriggers = true;
};

class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// The nearest collider along the ray. One that the ray starts in is hit at once.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, RayFilter filter = {});
    /// Of the colliders that take the pointer at this point, the one that is drawn in front.
    static Collider* Pick(Vec2 worldPoint);
    /// Moves the collider's object, and at once begins a trigger contact with all that the collider meets on the way,
    /// in that order. However fast an icon is dragged, it misses nothing; one that it left and comes back to since the
    /// last step is met again, its old contact ended first.
    static void Sweep(Collider& collider, Vec2 worldPosition);

    /// Forgets every body, contact and overlap, and the part of a step that was owed, so that what follows moves as
    /// it would in a new world. The colliders that remain are taken up afresh by the next step.
    static void Restart();

    /// Runs the steps that are due, each after the components' physics-step calls.
    void Advance();

private:
    struct Overlap {
        Handle<Collider> a;
        Handle<Collider> b;

        bool operator==(const Overlap& other) const;
    };

    void Step();
    std::vector<Overlap> FindOverlaps() const;
    void ReportOverlaps();
    void Begin(const Overlap& overlap);
    void End(const Overlap& overlap);

    LiveColliders colliders_;
    std::vector<Overlap> overlaps_;
    std::unique_ptr<Simulation> simulation_;
    double timeOwed_ = 0;
};
