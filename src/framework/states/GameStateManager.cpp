#include "framework/states/GameStateManager.h"

void GameStateManager::SetCurrentState(GameState state) {
    if (!instance) return;
    const GameState last = std::exchange(instance->current_, state);
    instance->lastState_ = last;
    // A copy of the data, since a subscriber may set the next state before the others have heard of this one.
    if (state != last) OnStateChanged(state, last, StateData(stateChangedData_));
}

void GameStateManager::Idle(StateData data, bool force) {
    if (force) SetCurrentState(GameState::None);
    Enter(GameState::Idle, std::move(data));
}

void GameStateManager::Enter(GameState state, StateData data) {
    stateChangedData_ = std::move(data);
    SetCurrentState(state);
}
