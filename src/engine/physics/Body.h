/// Makes the colliders on and below its object one moving thing. A dynamic body falls and is pushed; a kinematic one
/// goes only where it is moved or where its velocity takes it. Both may be moved by hand at any time.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Body : public Component {
public:
    enum class Type { Dynamic, Kinematic };

    explicit Body(Type bodyType = Type::Dynamic) : type(bodyType) {}

    Type type;
    /// While this is off the body hangs still and its colliders touch nothing.
    bool isSimulated = true;
    bool hasFixedRotation = false;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;

    /// World units a second.
    Vec2 velocity;
    /// Degrees a second.
    float angularVelocity = 0;
    /// Act during the next physics step, and are then cleared.
    Vec2 force;
    float torque = 0;
};
