/// The pieces that wait to be set off: traps, stones and the cage.
#pragma once

#include <string>

#include "framework/Enums.h"
#include "framework/GameComponent.h"

class Animator;
class Body;
struct MessagerKeyHandle;

/// An obstacle that one kind of handle makes harmless.
class MG3_Trap : public GameComponent {
public:
    MG3_MouseHandle mouseHandle = MG3_MouseHandle::Rock;
    /// Enabled when the trap is fired, or none.
    Handle<Animator> anim;
    Handle<Collider> box;
    /// The key that a trap with a `box` posts when it is done.
    std::string stopHandle;
    bool isDestroy = false;

private:
    void Enabled() override;

    void OnMouseDownHandle(MG3_MouseHandle kind);
    void OnCompleteKeyHandle(const MessagerKeyHandle& key);
    void DelayHandle();
};

/// Falls at the first key, crushes a foe, and is ground away by a drill. The stone "MaxMa" waits for its own name.
class MG3_Stone : public GameComponent {
public:
    Handle<Body> rg;
    /// The key that it posts when it crushes a foe.
    std::string nameObjectAction;

    void TriggerBegin(Collider& other) override;
    void TriggerStay(Collider& other) override;

private:
    void Enabled() override;

    void OnCompleteKeyHandle(const MessagerKeyHandle& key);
    void Delay();
    void Shatter();
};

/// Falls at the first key, unless the level is lost, and takes along the foes that it touches.
class MG3_Cage : public GameComponent {
public:
    Handle<Body> rg;

    void TriggerStay(Collider& other) override;

private:
    void Enabled() override;

    void Drop();
    void Freeze() { rg = nullptr; }
};
