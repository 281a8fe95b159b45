/// A static value that lasts for one run of the game: under the next `Engine` of the process it starts afresh.
#pragma once

#include <utility>

#include "engine/base/Handle.h"

/// Something that lives exactly as long as the running `Engine`.
const Tracked& CurrentRun();

template <class T>
class PerRun {
public:
    T& operator*() const {
        if (!run_) {
            run_ = CurrentRun();
            value_ = T{};
        }
        return value_;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }
    PerRun& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

private:
    mutable Handle<const Tracked> run_;
    mutable T value_{};
};
