/// The base of the engine's parts. The `Engine` owns one of each, and their static operations reach it through `Get`,
/// so all of the engine's state begins and ends with the `Engine`.
#pragma once

#include <typeinfo>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"

template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current_ != nullptr; }
    static T& Get() {
        if (!current_) Fail("{} is not running: construct an Engine first", TypeName(typeid(T)));
        return static_cast<T&>(*current_);
    }

protected:
    Service() { current_ = this; }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};
