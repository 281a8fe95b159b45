/// Small components that show what the pieces of a farm-rescue level are doing. No rule depends on them.
#pragma once

#include <string>
#include <vector>

#include "framework/Enums.h"
#include "framework/GameComponent.h"

class Animator;
class ParticleSystem;
class Rig;
struct MessageFx;

/// Makes a beast walk, facing its way, while its object moves sideways.
class MG3_Gait : public Component {
public:
    Handle<Rig> rig;

private:
    void FirstFrame() override { lastX_ = Owner().Position().x; }
    void AfterFrame() override;

    float lastX_ = 0;
};

/// Sets an animator's "off" while a collider is disabled: a used handle vanishes, the gate of an open stop rises.
class MG3_ColliderLook : public Component {
public:
    Handle<Collider> box;
    Handle<Animator> anim;

private:
    void Update() override;

    bool isOff_ = false;
};

/// When its object appears, plays a sound and starts the clip of the object's rig, if it has one, from the beginning.
class MG3_Entrance : public Component {
public:
    std::string sound;

private:
    void Enabled() override;
};

/// Shows how to turn the dial, until the player has done it.
class MG3_DialCoach : public GameComponent {
private:
    void Enabled() override { Listen(EventID::OnCompleteRotate, &MG3_DialCoach::Leave); }
    void Leave(RotateDirection direction) { Owner().SetActive(direction == RotateDirection::none); }
};

/// The puff in which something is destroyed. The farm's own effects are not loaded beside a mini-game.
class MG3_DestroyEffect : public GameComponent {
public:
    std::vector<Handle<ParticleSystem>> bursts;

private:
    void Enabled() override;
    void Play(const MessageFx& effect);
};
