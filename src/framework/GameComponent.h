/// The base of the game's components: one that hears and posts events.
#pragma once

#include "engine/scene/Object.h"
#include "framework/events/EventDispatcherExtension.h"

class GameComponent : public Component {
protected:
    /// For `Enabled`: `handler` hears `event` until the component is disabled. It takes nothing, or the event's payload
    /// in any of the forms that `Payload` lists.
    template <class Method, class T>
    void Listen(EventID event, Method T::*handler, DispatcherType phase = DispatcherType::Normal) {
        RegisterUntilDisabled(event, EventListener(static_cast<T&>(*this), handler), phase);
    }

    /// `call`, made harmless once this component is gone: for a callback that someone else keeps for later.
    Action WhileAlive(Action call) const;

private:
    void RegisterUntilDisabled(EventID event, const EventListener& listener, DispatcherType phase);
};
