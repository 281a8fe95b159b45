/// What an event carries: an untyped view of the poster's value, valid until the post returns.
///
/// A `T`, a `T*` and a `Handle<T>` are the same kind of payload, const or not, and a handler may take any of those
/// forms or a reference. `T` may be incomplete. Nothing else converts: neither `double` to `float`, nor derived to
/// base.
#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/base/Handle.h"
#include "framework/events/EventID.h"

class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}
    template <class T>
    Payload(const T& value)
        : value_(const_cast<typename Form<T>::Target*>(Form<T>::Address(value))),
          kind_(&KindOf<typename Form<T>::Target>) {
        static_assert(!std::is_array_v<T>, "post a text as a std::string");
    }

    /// The payload as a handler's parameter. Throws, naming `event` and both types, when it is of another kind.
    template <class Parameter>
    decltype(auto) As(EventID event) const {
        using Wanted = Form<std::remove_cvref_t<Parameter>>;
        using Target = typename Wanted::Target;
        if (value_ ? kind_ != &KindOf<Target> : !Wanted::MayBeEmpty) Reject(event, KindOf<Target>);
        if constexpr (Wanted::MayBeEmpty) {
            return static_cast<Target*>(value_);
        } else {
            return *static_cast<Target*>(value_);
        }
    }

private:
    /// One per type, and told apart by address. It names the pointer type, which an incomplete class has too.
    struct Kind {
        const std::type_info& pointerType;
    };
    template <class T>
    static inline const Kind KindOf{typeid(T*)};

    template <class T>
    struct Form {
        using Target = T;
        static constexpr bool MayBeEmpty = false;
        static const T* Address(const T& value) { return &value; }
    };
    template <class T>
    struct Form<T*> {
        using Target = std::remove_const_t<T>;
        static constexpr bool MayBeEmpty = true;
        static const T* Address(const T* pointer) { return pointer; }
    };
    template <class T>
    struct Form<Handle<T>> : Form<T*> {};

    [[noreturn]] void Reject(EventID event, const Kind& wanted) const;

    void* value_ = nullptr;
    const Kind* kind_ = nullptr;
};
