/// A static value that lasts for one run of the game: under the next `Engine` of the process it starts afresh.
#pragma once

#include <utility>

#include "engine/base/Handle.h"

/// Something that lives exactly as long as the running `Engine`.
const Tracked& CurrentRun();

template <class T>
class PerRun {
public:
    T& operator*() {
        if (!run_) {
            run_ = CurrentRun();
            value_ = T{};
        }
        return value_;
    }
    T* operator->() { return &**this; }
    operator T&() { return **this; }
    PerRun& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

private:
    Handle<const Tracked> run_;
    T value_{};
};
