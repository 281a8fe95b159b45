/// An object and the method with which it hears an event. Two made from the same pair are equal.
#pragma once

#include <array>
#include <bit>

#include "framework/events/Payload.h"

// Hides the types of object and method, so that listeners for different classes share one type.
// The constructor keeps the method pointer as raw bytes and picks the `Invoke` made for the same
// two types, which turns both back before the call.
class EventListener {
public:
    template <class T, class Handler>
    EventListener(T& target, Handler handler)
        : target_(target), handler_(std::bit_cast<HandlerBytes>(handler)), invoke_(&Invoke<T, Handler>) {}

    /// Does nothing once the object is gone.
    void operator()(EventID event, const Payload& payload) const {
        if (target_) invoke_(*this, event, payload);
    }

    // `invoke_` is left out: object and method bytes decide, so a listener built afresh from the
    // same pair matches the first.
    bool operator==(const EventListener& other) const {
        return target_.Get() == other.target_.Get() && handler_ == other.handler_;
    }

private:
    using HandlerBytes = std::array<std::byte, sizeof(void (Tracked::*)())>;

    // Used in `decltype` alone, to read a handler's parameter type.
    template <class Result, class T, class Parameter>
    static std::type_identity<Parameter> ParameterOf(Result (T::*)(Parameter));
    template <class Result, class T, class Parameter>
    static std::type_identity<Parameter> ParameterOf(Result (T::*)(Parameter) const);

    template <class T, class Handler>
    static void Invoke(const EventListener& listener, [[maybe_unused]] EventID event,
                       [[maybe_unused]] const Payload& payload) {
        T& target = static_cast<T&>(*listener.target_);
        const auto handler = std::bit_cast<Handler>(listener.handler_);
        // A handler without a parameter skips `As`, so it runs whatever the payload's kind.
        if constexpr (std::is_invocable_v<Handler, T&>) {
            (target.*handler)();
        } else {
            (target.*handler)(payload.As<typename decltype(ParameterOf(handler))::type>(event));
        }
    }

    Handle<Tracked> target_;
    HandlerBytes handler_;
    void (*invoke_)(const EventListener&, EventID, const Payload&);
};
