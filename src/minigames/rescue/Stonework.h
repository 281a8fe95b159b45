/// The heavy things that fall in a rescue level, and the traps and bridges that they work.
#pragma once

#include <string>

#include "engine/scene/Object.h"

class Rig;

/// A stone that starts rolling to the left when it hits something tagged `nameTag`.
class MNG2_Da : public Component {
public:
    /// When empty, nothing sets it rolling.
    std::string nameTag;

    void CollisionBegin(Collider& other) override;
};

/// A wall that breaks on the ground, and shakes every coin of the level loose for the hero.
class MNG2_Tuong : public Component {
public:
    Handle<Rig> skeleton;
    Handle<Object> effectKhoiden;

    void CollisionBegin(Collider& other) override;
};

/// A trap that swallows coins. A stone on it brings out a bridge.
class MNG2_DestroyCoin : public Component {
public:
    Handle<Object> bridge;
    Handle<Object> effectKhoiden;

    void CollisionBegin(Collider& other) override;
};

/// A drawbridge that closes behind a stone which falls through it.
class MNG2_CauLv4 : public Component {
public:
    Handle<Rig> skeleton;

    void TriggerBegin(Collider& other) override;
};

/// The footing over a gap, which turns solid once the block that plugs the gap has sunk past it.
class MNG2_CauLv16 : public Component {
public:
    Handle<Object> khoi;

    void TriggerBegin(Collider& other) override;

private:
    void Settle();
};
