/*
 * Runs fixed steps out of the frame time and reports what touches what. In each step the
 * components' calls come first, then the solid bodies move, and then trigger overlaps are searched
 * afresh and compared with `overlaps_`, the contacts already begun. `Sweep` works between steps on
 * the same list through `Begin` and `End`, so the next step does not begin such a contact twice.
 * The calls made on components may switch colliders off, sweep others or restart physics, so pairs
 * are checked again shortly before they are told.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PlacedShape.h"
#include "engine/physics/Simulation.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace {

/// After a stall the bodies catch up this much at most; timers are not affected.
constexpr double LongestCatchUp = 0.25;

using ContactCall = void (Component::*)(Collider&);

PlacedShape InWorld(const Collider& collider) { return {collider.shape, collider.Owner().ToWorld()}; }

bool IsSimulated(const Collider& collider) {
    const Body* body = collider.AttachedBody();
    return collider.IsLive() && (!body || body->isSimulated);
}

// Two colliders without a body both answer null here and so never pair up: at least one needs a
// body. The same test keeps a collider from meeting itself or others of its own body.
bool CanOverlap(const Collider& a, const Collider& b) {
    return (a.isTrigger || b.isTrigger) && a.AttachedBody() != b.AttachedBody() && IsSimulated(a) && IsSimulated(b);
}

/// Tells the collider's object, and its body's object when that is another.
void Tell(const Collider& collider, ContactCall call, Collider& other) {
    const auto tell = [&](Component& component) { (component.*call)(other); };
    const Body* body = collider.AttachedBody();
    collider.Owner().Notify(tell);
    if (body && &body->Owner() != &collider.Owner()) body->Owner().Notify(tell);
}

void TellBoth(Collider& a, Collider& b, ContactCall call) {
    Tell(a, call, b);
    Tell(b, call, a);
}

// With no renderer to go by, the collider ranks in the background layer, behind what is drawn
// further forward.
DrawOrder OrderOf(const Collider& collider) {
    const Renderer* renderer = collider.drawnAs;
    if (!renderer) renderer = collider.Owner().FindBelow<Renderer>();
    if (!renderer) renderer = collider.Owner().FindAbove<Renderer>();
    return renderer ? renderer->Order() : DrawOrder{SortingLayer::Background};
}

}  // namespace

Physics::Physics() = default;

Physics::~Physics() = default;

bool Physics::Overlap::operator==(const Overlap& other) const {
    return (a == other.a && b == other.b) || (a == other.b && b == other.a);
}

void Physics::Restart() {
    Physics& physics = Get();
    physics.simulation_.reset();
    physics.overlaps_.clear();
    physics.timeOwed_ = 0;
}

void Physics::Advance() {
    // After a stall of 2 seconds only 0.25 seconds are stepped; the rest is dropped, not made up
    // later.
    timeOwed_ = std::min(timeOwed_ + Time::Delta(), LongestCatchUp);
    while (timeOwed_ >= Time::PhysicsDelta) {
        // Taken first, as a physics-step call may restart the world.
        timeOwed_ -= Time::PhysicsDelta;
        // Tested anew in each round, since both the components' calls and `Step` can remove the
        // simulation.
        if (simulation_) simulation_->Show(1);
        World::Get().RunPhysicsSteps();
        Step();
    }
    // Passes on how much of the next step is already owed: 0.5 when half a step has built up.
    if (simulation_) simulation_->Show(static_cast<float>(timeOwed_ / Time::PhysicsDelta));
}

void Physics::Step() {
    const auto moves = [](const Collider* collider) {
        const Body* body = collider->AttachedBody();
        return body && (body->type == Body::Type::Dynamic || body->velocity != Vec2{});
    };
    if (std::ranges::any_of(colliders_.movers, moves)) {
        if (!simulation_) simulation_ = std::make_unique<Simulation>();
        for (const auto& [a, b] : simulation_->Step(colliders_.all)) {
            if (a->IsLive() && b->IsLive()) TellBoth(*a, *b, &Component::CollisionBegin);
        }
    } else {
        // Kinematic bodies at rest need no solver, even when they are moved by hand. The next step
        // that has a moving body builds a new simulation.
        simulation_.reset();
    }
    ReportOverlaps();
}

std::vector<Physics::Overlap> Physics::FindOverlaps() const {
    std::vector<Overlap> found;
    for (Collider* mover : colliders_.movers) {
        const Box bounds = mover->Bounds();
        for (Collider* other : colliders_.all) {
            if (!bounds.Overlaps(other->Bounds()) || !CanOverlap(*mover, *other)) continue;
            const Overlap overlap{mover, other};
            // Two movers come up twice, as (a, b) and (b, a). `Overlap` compares equal either way
            // round, so the pair is listed once. The exact shape test comes last because it costs
            // the most.
            if (std::ranges::count(found, overlap) == 0 && InWorld(*mover).Overlaps(InWorld(*other)))
                found.push_back(overlap);
        }
    }
    return found;
}

void Physics::ReportOverlaps() {
    const std::vector<Overlap> present = FindOverlaps();
    // The list is emptied before the loop, so a `TriggerEnd` call that sweeps a collider changes
    // the new list and not the one being walked.
    for (const Overlap& overlap : std::exchange(overlaps_, {})) {
        if (std::ranges::count(present, overlap) > 0) {
            overlaps_.push_back(overlap);
        } else if (overlap.a && overlap.b) {
            TellBoth(*overlap.a, *overlap.b, &Component::TriggerEnd);
        }
    }
    for (const Overlap& overlap : present) {
        Begin(overlap);
        if (CanOverlap(*overlap.a, *overlap.b)) TellBoth(*overlap.a, *overlap.b, &Component::TriggerStay);
    }
}

void Physics::End(const Overlap& overlap) {
    const auto found = std::ranges::find(overlaps_, overlap);
    if (found == overlaps_.end()) return;
    // Removed before anyone is told, so a call that comes back here for the same pair finds
    // nothing left to end.
    overlaps_.erase(found);
    if (overlap.a && overlap.b) TellBoth(*overlap.a, *overlap.b, &Component::TriggerEnd);
}

// An earlier call of the same step may have switched either collider off.
void Physics::Begin(const Overlap& overlap) {
    if (std::ranges::count(overlaps_, overlap) > 0 || !CanOverlap(*overlap.a, *overlap.b)) return;
    // Listed before the calls for the same reason: a sweep made inside `TriggerBegin` does not
    // begin this contact again.
    overlaps_.push_back(overlap);
    TellBoth(*overlap.a, *overlap.b, &Component::TriggerBegin);
}

void Physics::Sweep(Collider& collider, Vec2 worldPosition) {
    const Vec2 motion = worldPosition - collider.Owner().Position();
    // The shape and its bounds must be taken before the object moves, as the sweep is measured
    // from the old place.
    const PlacedShape shape = InWorld(collider);
    const Box start = collider.Bounds();
    collider.Owner().SetPosition(worldPosition);
    const Box swept = start.Joined(collider.Bounds());

    // Gathered first and told afterwards, because a call may enable or disable colliders and so
    // change the list being walked. One that is passed right through gets its `TriggerEnd` from
    // the next step.
    std::vector<std::pair<float, Collider*>> met;
    for (Collider* other : Get().colliders_.all) {
        if (!swept.Overlaps(other->Bounds()) || !CanOverlap(collider, *other)) continue;
        if (const auto share = shape.Sweep(motion, InWorld(*other))) met.emplace_back(*share, other);
    }
    std::ranges::stable_sort(met, {}, &std::pair<float, Collider*>::first);
    for (const auto& [share, other] : met) {
        // Come into afresh, it is met afresh, though the step that would have seen it leave is still to come.
        if (share > 0) Get().End({collider, other});
        Get().Begin({collider, other});
    }
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, RayFilter filter) {
    const Vec2 end = origin + Normalized(direction) * length;
    const Box reach = Box{origin, origin}.Joined({end, end});
    Collider* nearest = nullptr;
    float nearestShare = 1;
    for (Collider* collider : Get().colliders_.all) {
        const bool isIgnored = filter.ignored && collider->Owner().IsWithin(*filter.ignored);
        if (isIgnored || (collider->isTrigger && !filter.hitsTriggers)) continue;
        if (!reach.Overlaps(collider->Bounds()) || !IsSimulated(*collider)) continue;
        const auto share = InWorld(*collider).Ray(origin, end);
        // `nearestShare` starts at 1, so without the test of `nearest` a first hit at the very end
        // of the ray would be lost. Of equal hits the first in the list wins.
        if (!share || (nearest && *share >= nearestShare)) continue;
        nearest = collider;
        nearestShare = *share;
    }
    if (!nearest) return std::nullopt;
    return RayHit{*nearest, Lerp(origin, end, nearestShare)};
}

Collider* Physics::Pick(Vec2 worldPoint) {
    const Camera* camera = Camera::Main();
    Collider* front = nullptr;
    for (Collider* collider : Get().colliders_.all) {
        if (!collider->takesPointer || (camera && !camera->Sees(collider->Owner()))) continue;
        // With `>=`, of colliders drawn at the same order the one enabled last wins.
        if (collider->Contains(worldPoint) && (!front || OrderOf(*collider) >= OrderOf(*front))) front = collider;
    }
    return front;
}
