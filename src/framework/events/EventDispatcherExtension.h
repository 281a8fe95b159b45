/// The front of the event dispatcher. Once the dispatcher has gone, at shutdown, these do nothing.
#pragma once

#include "framework/events/DispatcherType.h"
#include "framework/events/EventListener.h"

namespace EventDispatcherExtension {

void RegisterListener(EventID eventID, const EventListener& listener,
                      DispatcherType eventType = DispatcherType::Normal);
void RemoveListener(EventID eventID, const EventListener& listener);
/// `PostEvent(EventID::OnLockCamera, true)`. Every listener has run when it returns.
void PostEvent(EventID eventID, const Payload& param = {});

}  // namespace EventDispatcherExtension

using EventDispatcherExtension::PostEvent;
