/// The subscribers to changes of the game state. Unlike a plain `Signal`, it may be joined and left from any thread.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Handle.h"
#include "framework/states/GameState.h"

using StateDelegate = std::function<void(GameState current, GameState last, const StateData& data)>;

class StateSignal {
public:
    /// The subscription ends with its owner.
    void Connect(const Tracked* owner, StateDelegate subscriber);
    template <class T, class Base>
    void Connect(T* owner, void (Base::*method)(GameState, GameState, const StateData&)) {
        Connect(owner, std::bind_front(method, owner));
    }
    void Disconnect(const Tracked* owner);

    /// Main thread only. Calls those who were subscribed when it began; an error ends it and reaches the caller.
    void operator()(GameState current, GameState last, const StateData& data);

private:
    struct Entry {
        LifeId owner;
        StateDelegate subscriber;
    };

    std::vector<Entry> LivingEntries();

    std::vector<Entry> entries_;
};
