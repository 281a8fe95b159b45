/*
 * Forwards calls to the dispatcher. Registering and posting may create it, while removing uses
 * only an existing one, so a component disabled during shutdown causes neither a new dispatcher
 * nor a warning. Once the dispatcher is destroyed, these calls do nothing more.
 */
#include "framework/events/EventDispatcherExtension.h"

#include "framework/events/EventDispatcher.h"

void EventDispatcherExtension::RegisterListener(EventID eventID, const EventListener& listener,
                                                DispatcherType eventType) {
    if (EventDispatcher* dispatcher = EventDispatcher::Instance())
        dispatcher->RegisterListener(eventID, listener, eventType);
}

void EventDispatcherExtension::RemoveListener(EventID eventID, const EventListener& listener) {
    if (EventDispatcher* dispatcher = EventDispatcher::Existing()) dispatcher->RemoveListener(eventID, listener);
}

void EventDispatcherExtension::PostEvent(EventID eventID, const Payload& param) {
    if (EventDispatcher* dispatcher = EventDispatcher::Instance()) dispatcher->PostEvent(eventID, param);
}
