/*
 * Keeps a shared list of listeners for each phase and event, copied when it must change during a
 * post. A post holds its own reference, so `Edit` sees a second owner and leaves the list being
 * walked untouched. Listeners may therefore register or remove while they are called.
 */
#include "framework/events/EventDispatcher.h"

EventDispatcher::List& EventDispatcher::Edit(std::shared_ptr<List>& list) {
    // A count of 0 is the null list of a new event.
    if (list.use_count() != 1) list = std::make_shared<List>(list ? *list : List{});
    return *list;
}

void EventDispatcher::RegisterListener(EventID eventID, const EventListener& listener, DispatcherType eventType) {
    const auto phase = static_cast<std::size_t>(eventType);
    if (phase < Phases().size()) Edit((*Phases()[phase])[eventID]).push_back(listener);
}

void EventDispatcher::PostEvent(EventID eventID, const Payload& param) {
    for (Phase* phase : Phases()) {
        const auto found = phase->find(eventID);
        if (found == phase->end()) continue;
        const std::shared_ptr<const List> listeners = found->second;
        // Removals leave empty lists behind, and the next post drops them; the local reference
        // keeps this one valid for the loop.
        if (listeners->empty()) phase->erase(found);
        for (const EventListener& listener : *listeners) listener(eventID, param);
    }
}

void EventDispatcher::RemoveListener(EventID eventID, const EventListener& listener) {
    for (Phase* phase : Phases()) {
        const auto found = phase->find(eventID);
        if (found == phase->end()) continue;
        List& listeners = Edit(found->second);
        const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
        // `base()` points one past the match, hence the step back.
        if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
    }
}

void EventDispatcher::ClearAllListener() {
    for (Phase* phase : Phases()) phase->clear();
}
