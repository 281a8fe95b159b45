/*
 * Keeps the subscribers to state changes behind one lock, but calls them from a copy with the lock
 * released, so that a subscriber may connect or disconnect without blocking itself.
 */
#include "framework/states/StateSignal.h"

#include <mutex>

namespace {

std::mutex entriesMutex;

}  // namespace

void StateSignal::Connect(const Tracked* owner, StateDelegate subscriber) {
    const std::scoped_lock lock(entriesMutex);
    entries_.push_back({owner->Life(), std::move(subscriber)});
}

void StateSignal::Disconnect(const Tracked* owner) {
    const std::scoped_lock lock(entriesMutex);
    std::erase_if(entries_, [owner](const Entry& entry) { return entry.owner == owner->Life(); });
}

std::vector<StateSignal::Entry> StateSignal::LivingEntries() {
    const std::scoped_lock lock(entriesMutex);
    std::erase_if(entries_, [](const Entry& entry) { return !Tracked::IsAlive(entry.owner); });
    return entries_;
}

void StateSignal::operator()(GameState current, GameState last, const StateData& data) {
    for (const Entry& entry : LivingEntries()) {
        // Asked again, since a subscriber called earlier in this loop may have ended this owner.
        if (Tracked::IsAlive(entry.owner)) entry.subscriber(current, last, data);
    }
}
