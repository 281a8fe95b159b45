/*
 * Switches states by leaving the old one, storing the new one and then entering it, and forwards a
 * unit's frame and physics steps to the current state.
 */
#include "framework/character/FiniteStateMachine.h"

void FiniteStateMachine::ChangeState(std::shared_ptr<FiniteState> newState, const StateData& data) {
    if (const auto leaving = CurrentState()) leaving->Exit();
    Enter(std::move(newState), data);
}

void FiniteStateMachine::Enter(std::shared_ptr<FiniteState> state, const StateData& data) {
    current_ = std::move(state);
    // Held here, since entering may change the state again.
    const auto entered = CurrentState();
    // A null state is allowed and leaves the machine empty.
    if (!entered) return;
    entered->finiteStateMachine = this;
    entered->Enter(data);
}

void Unit::Update() {
    if (const auto state = fsm.CurrentState()) state->HandleInput();
    // Fetched anew, so a state that input handling has just switched to is updated in the same
    // frame. The local copy keeps a state alive if it replaces itself.
    if (const auto state = fsm.CurrentState()) state->DoUpdate();
}

void Unit::PhysicsStep() {
    if (const auto state = fsm.CurrentState()) state->DoFixedUpdate();
}
