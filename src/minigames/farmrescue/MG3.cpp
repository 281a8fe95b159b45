/*
 * Wraps two event posts, so that the pieces of a level need not build the message structs
 * themselves.
 */
#include "minigames/farmrescue/MG3.h"

#include "framework/events/EventDispatcherExtension.h"
#include "framework/events/Messages.h"

void MG3::PostKey(std::string name, Handle<Object> posPlayerMoveTo) {
    PostEvent(EventID::OnCompleteKeyHandle, MessagerKeyHandle{std::move(name), posPlayerMoveTo});
}

void MG3::PostDestroyEffect(Vec2 position) { PostEvent(EventID::OnShowFxDestroy, MessageFx{.pos = position}); }
