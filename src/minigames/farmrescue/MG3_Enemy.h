/// An actor: a beast or a thing that goes to set places when a key, a handle or a rotation calls it. It drives off the
/// first foe that it meets, wrecks rafts and eats one bait.
#pragma once

#include <string>

#include "framework/Enums.h"
#include "framework/GameComponent.h"

class Sequence;
struct MessagerKeyHandle;

class MG3_Enemy : public GameComponent {
public:
    /// Its first and second destinations; either may be none.
    Handle<Object> posGoto;
    Handle<Object> posGoto2;
    /// It vanishes when a key has brought it to the first.
    bool isDestroy = false;
    /// The key that it posts at the second, and that the crocodile posts once fed.
    std::string nameStopHandle;

    void TriggerStay(Collider& other) override;

private:
    void Enabled() override;

    void OnCompleteKeyHandle(const MessagerKeyHandle& key);
    void OnCompleteRotateHandle(RotateDirection direction);
    void OnMouseDownHandle(MG3_MouseHandle kind);
    void DelayEat();

    bool IsAt(const Object* place) const { return place && Near(Owner().Position(), place->Position()); }
    /// After the moves that are under way.
    void GoTo(const Object& place, Action arrived = {});
    void PostOwnKey();
    /// Halts the actor, and `prey` vanishes in a puff.
    void Devour(Object* prey);

    Handle<Sequence> sequence_;
    Handle<Object> tempObj_;  // The bait.
    bool hasEaten_ = false;
    bool isTriger_ = false;  // It has met a foe or a raft, and moves no more.
};
