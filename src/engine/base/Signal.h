/// A list of listeners that are called in order. A listener ends with its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Handle.h"

using Action = std::function<void()>;

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// A listener without an owner lasts as long as the signal.
    void Connect(const Tracked* owner, Listener listener) {
        auto entries = Living();
        entries.push_back({owner, owner != nullptr, std::move(listener)});
        Store(std::move(entries));
    }

    template <class T, class Base>
    void Connect(T* owner, void (Base::*method)(Args...)) {
        Connect(owner, Listener([owner, method](Args... arguments) { (owner->*method)(arguments...); }));
    }

    void Disconnect(const Tracked* owner) {
        auto entries = Living();
        std::erase_if(entries, [owner](const Entry& entry) { return entry.owner.Get() == owner; });
        Store(std::move(entries));
    }

    void Clear() { entries_.reset(); }

    /// Calls those who listened when the call began. An error ends the call and reaches the caller.
    void operator()(Args... arguments) const {
        if (const auto entries = entries_) {
            for (const Entry& entry : *entries) {
                if (entry.IsLiving()) entry.listener(arguments...);
            }
        }
    }

private:
    struct Entry {
        Handle<const Tracked> owner;
        bool isOwned;
        Listener listener;

        bool IsLiving() const { return !isOwned || owner; }
    };

    std::vector<Entry> Living() const {
        std::vector<Entry> entries = entries_ ? *entries_ : std::vector<Entry>{};
        std::erase_if(entries, [](const Entry& entry) { return !entry.IsLiving(); });
        return entries;
    }

    void Store(std::vector<Entry> entries) {
        entries_ = std::make_shared<const std::vector<Entry>>(std::move(entries));
    }

    // Replaced, never changed in place, so that listeners may connect and disconnect during a call.
    std::shared_ptr<const std::vector<Entry>> entries_;
};
