/*
 * Words the error for a payload whose kind does not match the handler's parameter.
 */
#include "framework/events/Payload.h"

#include "engine/base/Log.h"
#include "framework/EnumNames.h"

template <>
inline constexpr int HighestEnumValue<EventID> = static_cast<int>(EventID::OnContiniueMove);

void Payload::Reject(EventID event, const Kind& wanted) const {
    const auto name = [](const Kind& kind) {
        // The kind holds the pointer type, so `int*` is cut to `int`.
        const std::string pointer = TypeName(kind.pointerType);
        return pointer.substr(0, pointer.rfind('*'));
    };
    Fail("{} was posted with {}, but its handler takes {}: see EventID.h for the event's payload", NameOf(event),
         value_ ? name(*kind_) : "nothing", name(wanted));
}
