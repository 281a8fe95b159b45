/// A machine of states that each run their own code, and the component that drives one.
#pragma once

#include <memory>

#include "framework/GameComponent.h"
#include "framework/states/GameState.h"

class FiniteStateMachine;

class FiniteState {
public:
    static constexpr float STOPPING_DISTANCE = 0.5f;

    virtual ~FiniteState() = default;

    Action OnDone = [] {};
    /// The object that the state acts for.
    Handle<Object> source;
    /// The machine that last entered it.
    Handle<FiniteStateMachine> finiteStateMachine;

    virtual void Enter(const StateData& /*data*/) {}
    virtual void HandleInput() {}
    virtual void DoUpdate() {}
    virtual void DoFixedUpdate() {}
    virtual void Exit() {}
    virtual void Cancel() {}
};

/// States are shared, so that one may replace itself from inside its own call.
class FiniteStateMachine : public Tracked {
public:
    std::shared_ptr<FiniteState> CurrentState() const { return current_; }
    /// Enters `state`, if there is one, without leaving the current one.
    void Initialize(std::shared_ptr<FiniteState> state) {
        if (state) Enter(std::move(state), {});
    }
    void ChangeState(std::shared_ptr<FiniteState> newState, const StateData& data = {});
    void Clear() { current_.reset(); }

private:
    void Enter(std::shared_ptr<FiniteState> state, const StateData& data);

    std::shared_ptr<FiniteState> current_;
};

class Unit : public GameComponent {
public:
    Handle<Object> tf;
    FiniteStateMachine fsm;

protected:
    void Created() override { tf = Owner(); }
    void Update() override;
    void PhysicsStep() override;
};
