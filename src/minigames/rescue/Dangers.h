/// What stands in the rescue hero's way: foes, dragons and cannons.
#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

class Rig;

/// Kills the hero by touch until a bait distracts it. One whose collider is a trigger can be felled by a stone too.
class MNG2_Enemy : public Component {
public:
    /// Optional, like the smoke.
    Handle<Rig> skeleton;
    std::string nameAnimation;
    Handle<Object> khoiDen;
    /// What it loses when it is beaten. None for a danger that stays, such as deep water.
    Handle<Collider> box;

    void TriggerBegin(Collider& other) override;
    void CollisionBegin(Collider& other) override;

private:
    void FirstFrame() override;

    void FallTo(Object& stone);
    void Eat(Object& bait);
};

/// Kills the hero by touch, or from anywhere with its fire. Only a cannon ball beats it.
class MNG2_Dragon : public Component {
public:
    Handle<Rig> skeleton;
    Handle<Object> effectLua;
    Handle<Object> effectKhoiden;

    void FunLua() { StartRoutine(BreatheFire()); }

    bool Receive(std::string_view action, std::optional<float> argument) override;
    void TriggerBegin(Collider& other) override;

private:
    void FirstFrame() override;

    Routine BreatheFire();
};

/// Fires one ball a second after it is told to, unless a stone has knocked it out.
class MNG2_Phao : public Component {
public:
    static constexpr float BallSeconds = 0.4f;

    Handle<Rig> skeleton;
    Template ball;
    Handle<Object> posGun;
    Handle<Object> effectBan;
    /// Optional.
    Handle<Object> khoiden;
    /// The push on the ball during one physics step; a negative one fires to the left.
    float powerPhao = 0;
    /// It has been knocked out.
    bool allowBan = false;

    void Ban();

    bool Receive(std::string_view action, std::optional<float> argument) override;
    void TriggerBegin(Collider& other) override;

private:
    Routine Fire();
};
