/// The rescue game's hero: she walks in, waits for enough pins to be pulled, and then runs right until she reaches the
/// cage or dies. Whichever of the two comes first holds.
#pragma once

#include <vector>

#include "framework/GameComponent.h"

class Body;
class Rig;

class MNG2_Player : public GameComponent {
public:
    static inline Handle<MNG2_Player> instance;

    static constexpr float Speed = 4;
    static constexpr float EntranceSeconds = 1;

    Handle<Rig> skeleton;
    Handle<Body> rb;
    bool go = false;
    /// The length of the ground probe.
    float distanceRay = 0;
    /// How many pins start her.
    int keyToMove = 1;
    Handle<Object> effectTienBay;
    Handle<Object> effectChet;

    void GoGo();
    void Stop();
    /// Ends her run at the cage. Answers false when it has ended already.
    bool Arrive();
    /// Every coin of the level flies to her.
    void TienBay();
    void DestroyCoin();
    void SetDistanceRay(float length) { distanceRay = length; }

    bool Receive(std::string_view action, std::optional<float> argument) override;
    void CollisionBegin(Collider& other) override;

private:
    enum class Stage { Waiting, Running, Over };

    void Created() override { instance = this; }
    void Enabled() override { Listen(EventID::OnDeath, &MNG2_Player::OnDeathHandle); }
    void FirstFrame() override;
    void PhysicsStep() override;

    void DelayPlay() { StartRoutine(WalkIn()); }
    Routine WalkIn();
    void Walk();
    void OnDeathHandle();
    void Delay();

    Stage stage_ = Stage::Waiting;
    std::vector<Handle<Object>> rootCoin_;
};
