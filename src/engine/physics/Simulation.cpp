/*
 * Keeps a Box2D world matched to the game's colliders and bodies. Each step mirrors the given
 * colliders into native bodies and fixtures, drops those that were not given again, hands over the
 * bodies' settings and velocities, advances the world, then reads velocities and poses back. The
 * pose last shown is the link between the two sides: an object found anywhere else was moved by
 * the game, and its native body follows. Between steps, Show blends the poses from before and
 * after the last one.
 */
#include "engine/physics/Simulation.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/PlacedShape.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace {

constexpr float Gravity = 9.81f;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

// The slack covers the sum of all three distances. It absorbs the rounding of a place that is
// worked out afresh in each step; an exact test would keep rebuilding fixtures and so report their
// contacts again.
bool Alike(const Affine& a, const Affine& b) {
    constexpr float Slack = 1e-3f;
    return Distance(a.x, b.x) + Distance(a.y, b.y) + Distance(a.origin, b.origin) < Slack;
}

// NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
Collider* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

}  // namespace

Simulation::Simulation() : world_({0, -Gravity}) {
    world_.SetAllowSleeping(false);  // A pin that is slid away by hand would not wake the stone on it.
    world_.SetContactListener(this);
}

std::vector<Simulation::Pair> Simulation::Step(const std::vector<Collider*>& colliders) {
    // Mark and sweep: the flags are cleared here, set again by Mirror and Attach, and whatever
    // stays unset is destroyed by DropUnused.
    for (Rigid& rigid : rigids_) rigid.isUsed = false;
    for (Solid& solid : solids_) solid.isUsed = false;
    for (Collider* collider : colliders) {
        const Body* body = collider->AttachedBody();
        // A trigger on a simulated body still gets that body mirrored, so that it moves, but no
        // fixture. A trigger without a body has nothing to simulate.
        if (body ? !body->isSimulated : collider->isTrigger) continue;
        Rigid& rigid = Mirror(*collider);
        if (!collider->isTrigger) Attach(*collider, rigid);
    }
    DropUnused();

    // Drive comes after all fixtures are added and dropped, because each such change makes Box2D
    // work out the mass again from the density.
    for (Rigid& rigid : rigids_) Drive(rigid);
    world_.Step(Time::PhysicsDelta, VelocityIterations, PositionIterations);
    for (const Rigid& rigid : rigids_) {
        if (!rigid.body) continue;
        rigid.body->velocity = FromBox2d(rigid.native->GetLinearVelocity());
        rigid.body->angularVelocity = Degrees(rigid.native->GetAngularVelocity());
    }
    Show(1);
    // BeginContact filled the list during the world's step; the exchange also empties it for the
    // next one.
    return std::exchange(begun_, {});
}

void Simulation::BeginContact(b2Contact* contact) {
    begun_.emplace_back(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
}

// Looks up by the body, or by the collider itself when it has none, so all colliders of one body
// share one native body. The reference holds only until the next insertion, which may move the
// vector's contents.
Simulation::Rigid& Simulation::Mirror(Collider& collider) {
    Body* body = collider.AttachedBody();
    Component* source = body ? static_cast<Component*>(body) : &collider;
    auto rigid = std::ranges::find_if(rigids_, [source](const Rigid& known) { return known.source == source; });
    if (rigid == rigids_.end()) {
        // The default definition is a static body at the origin. Colliders without a body stay
        // static; Drive sets the type of the others.
        const b2BodyDef definition;
        rigid = rigids_.insert(rigid, {source, body, world_.CreateBody(&definition)});
    }
    rigid->isUsed = true;
    FollowHand(*rigid);
    return *rigid;
}

// An object that is not where it was last shown has been moved by the game, and that overrules the simulation.
void Simulation::FollowHand(Rigid& rigid) {
    const Object& object = rigid.source->Owner();
    const Pose pose{object.Position(), object.Rotation()};
    if (Near(pose.position, rigid.shown.position) && std::abs(pose.degrees - rigid.shown.degrees) < 1e-2f) return;
    rigid.native->SetTransform(ToBox2d(pose.position), Radians(pose.degrees));
    // Both poses jump together, so that Show does not blend across the gap from the old place.
    rigid.before = rigid.shown = pose;
}

void Simulation::Attach(Collider& collider, Rigid& rigid) {
    // Both sides use the pose as shown, which may lie between two steps, so the collider's place
    // within its body comes out the same at any share.
    const Affine place = Affine::From(rigid.shown.position, rigid.shown.degrees).Inverse() * collider.Owner().ToWorld();
    for (Solid& solid : solids_) {
        // A collider that moved within its body, or changed to another body, matches nothing here.
        // It gets a new fixture below, and the old one stays unmarked and is dropped.
        if (solid.collider != &collider || solid.fixture->GetBody() != rigid.native || !Alike(solid.place, place))
            continue;
        solid.isUsed = true;
        return;
    }
    const PlacedShape shape(collider.shape, place);
    b2FixtureDef definition;
    definition.shape = &shape.Geometry();
    definition.density = 1;
    definition.friction = collider.friction;
    definition.restitution = collider.bounciness;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    // CreateFixture copies the shape, so the local one may end with this call.
    solids_.push_back({collider, rigid.native->CreateFixture(&definition), place});
}

// Fixtures go before bodies: destroying a body frees its fixtures too, and the pointers kept in
// solids_ would then dangle.
void Simulation::DropUnused() {
    std::erase_if(solids_, [](const Solid& solid) {
        if (!solid.isUsed) solid.fixture->GetBody()->DestroyFixture(solid.fixture);
        return !solid.isUsed;
    });
    std::erase_if(rigids_, [this](const Rigid& rigid) {
        if (!rigid.isUsed) world_.DestroyBody(rigid.native);
        return !rigid.isUsed;
    });
}

void Simulation::Drive(Rigid& rigid) {
    Body* body = rigid.body;
    if (!body) return;
    b2Body& native = *rigid.native;
    rigid.before = {FromBox2d(native.GetPosition()), Degrees(native.GetAngle())};

    const bool isDynamic = body->type == Body::Type::Dynamic;
    // A kinematic body keeps its velocity with nothing to slow it, so one that was just dynamic is
    // stopped, or its fall would go on. This happens only at the change; velocities set later are
    // kept.
    if (!isDynamic && native.GetType() == b2_dynamicBody) {
        body->velocity = {};
        body->angularVelocity = 0;
    }
    native.SetType(isDynamic ? b2_dynamicBody : b2_kinematicBody);
    native.SetFixedRotation(body->hasFixedRotation);
    // This must follow SetType and SetFixedRotation, as a change in either resets the mass.
    if (isDynamic && native.GetMass() != body->mass) {
        // The colliders give the centre of mass and how the mass is spread; the body says how much there is.
        b2MassData data;
        native.GetMassData(&data);
        // Inertia grows in proportion to mass: colliders of area 2 have mass 2 at density 1, so a
        // body of mass 6 gets three times their inertia. The test avoids dividing by zero.
        data.I = data.mass > 0 ? data.I * body->mass / data.mass : 0;
        data.mass = body->mass;
        native.SetMassData(&data);
    }
    native.SetGravityScale(body->gravityScale);
    native.SetLinearDamping(body->drag);
    native.SetAngularDamping(body->angularDrag);
    native.SetLinearVelocity(ToBox2d(body->velocity));
    native.SetAngularVelocity(Radians(body->angularVelocity));
    // Force and torque are taken out as they are applied, so each push lasts for one step.
    native.ApplyForceToCenter(ToBox2d(std::exchange(body->force, {})), true);
    native.ApplyTorque(std::exchange(body->torque, 0), true);
}

void Simulation::Show(float share) {
    // The game's moves are all picked up before any body is placed. Placing a parent shifts its
    // children, which would then look as if they had been moved by hand.
    for (Rigid& rigid : rigids_) {
        if (rigid.body) FollowHand(rigid);
    }
    for (Rigid& rigid : rigids_) {
        if (!rigid.body) continue;
        // With a share of 0.25, a body that went from x 2 to x 4 is shown at 2.5.
        const Pose pose{Lerp(rigid.before.position, FromBox2d(rigid.native->GetPosition()), share),
                        Lerp(rigid.before.degrees, Degrees(rigid.native->GetAngle()), share)};
        // A body at rest is left alone, so that it rides on a moving parent.
        if (pose.position == rigid.shown.position && pose.degrees == rigid.shown.degrees) continue;
        rigid.body->Owner().SetPosition(pose.position);
        rigid.body->Owner().SetRotation(pose.degrees);
        rigid.shown = pose;
    }
}
