/// The hub that every event goes through. A post calls its listeners at once, phase by phase, in the order in which
/// they registered. Game code reaches it through `GameComponent::Listen` and `PostEvent`.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/LazySingleton.h"
#include "framework/events/DispatcherType.h"
#include "framework/events/EventListener.h"

class EventDispatcher : public LazySingleton<EventDispatcher> {
public:
    /// A listener that registers twice is called twice.
    void RegisterListener(EventID eventID, const EventListener& listener, DispatcherType eventType);
    /// Each phase calls those who listened when it began. An error ends the post and reaches the poster.
    void PostEvent(EventID eventID, const Payload& param = {});
    /// Takes the last such registration out of each phase.
    void RemoveListener(EventID eventID, const EventListener& listener);
    void ClearAllListener();

private:
    using List = std::vector<EventListener>;
    using Phase = std::unordered_map<EventID, std::shared_ptr<List>>;

    /// The list, safe to change: while a post is still going through it, it is replaced by a copy.
    static List& Edit(std::shared_ptr<List>& list);
    /// By `DispatcherType`.
    std::array<Phase*, 3> Phases() { return {&earlyListeners_, &normalListeners_, &lateListeners_}; }

    Phase earlyListeners_;
    Phase normalListeners_;
    Phase lateListeners_;
};
