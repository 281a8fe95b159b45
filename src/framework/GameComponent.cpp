/*
 * Ties event registrations and stored callbacks to a component's life, the first by a removal run
 * on disabling, the second by a handle tested at each call.
 */
#include "framework/GameComponent.h"

void GameComponent::RegisterUntilDisabled(EventID event, const EventListener& listener, DispatcherType phase) {
    EventDispatcherExtension::RegisterListener(event, listener, phase);
    WhenDisabled([event, listener] { EventDispatcherExtension::RemoveListener(event, listener); });
}

Action GameComponent::WhileAlive(Action call) const {
    return [self = Handle<const Component>(this), call = std::move(call)] {
        if (self) call();
    };
}
