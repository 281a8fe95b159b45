/// An animated unit, and the states that every character can use.
#pragma once

#include "engine/animation/Animator.h"
#include "framework/character/FiniteStateMachine.h"

class Character : public Unit {
public:
    /// Looked for below the object when it is not wired.
    Handle<Animator> anim;

    virtual void Init() { PostEvent(EventID::OnInit, this); }
    virtual void ChangeExercises() {}
    std::shared_ptr<FiniteState> CurrentState() const { return fsm.CurrentState(); }

    /// Without `force` the parameter only moves towards `value`, so call it every frame.
    void SetAnimationFloat(const std::string& param, float value, bool force = false);
    void SetAnimationFloat(const std::string& param, int value) { anim->SetFloat(param, static_cast<float>(value)); }
    void SetAnimationBool(const std::string& param, bool value) { anim->SetBool(param, value); }
    void TriggerAnimation(const std::string& param) { anim->SetTrigger(param); }
    void ResetTriggerAnimation(const std::vector<std::string>& params);

    /// Replaces the pending call. A time of 0 or less means two frames.
    void DelayCall(float time, Action callback);

protected:
    void Created() override;
    void Disabled() override { StopTask(delayedCall_); }

private:
    Handle<Task> delayedCall_;
};

/// Announces its beginning and its end.
class CharacterFinitState : public FiniteState {
public:
    explicit CharacterFinitState(Character& owner) : character(owner) { source = owner.Owner(); }

    Handle<Character> character;

    void Enter(const StateData& /*data*/) override { PostEvent(EventID::OnFSMStateEnter, this); }
    void Exit() override { PostEvent(EventID::OnFSMStateExit, this); }
};

struct MessageFSMUpdate {
    FiniteState* state = nullptr;
    /// From 0 to 1.
    float process = 0;
    float elapsed = 0;
    float total = 0;
};

/// Reports its progress every frame, and runs `OnDone` when its time is up. Entering again does not rewind it.
class TimerFiniteState : public CharacterFinitState {
public:
    using CharacterFinitState::CharacterFinitState;

    float totalTime = 0;
    float elapsedTime = 0;
    bool isTimeOut = false;

    void Enter(const StateData& data) override;
    void DoUpdate() override;
};

/// Plays one of the victory animations, at random.
class VictoryFiniteState : public CharacterFinitState {
public:
    using CharacterFinitState::CharacterFinitState;

    static constexpr const char* victoryParam = "Victory";
    static constexpr const char* victoryTypeParam = "VictoryType";

    void Enter(const StateData& data) override;
    void Exit() override;
};
