/// Marks of when something changed, all drawn from one counter that only goes up, so that no two changes anywhere share
/// one. An answer made from things whose stamps are none of them later than `ChangeStamp::Last()` at the moment it was
/// made may be kept for as long as that stays so.
#pragma once

#include <cstdint>

class ChangeStamp {
public:
    /// A stamp later than any given before. It is never 0, which may stand for "never".
    static std::uint64_t Next() { return ++last_; }
    /// The latest stamp given, or 0.
    static std::uint64_t Last() { return last_; }

private:
    // Never set back, not even by a new engine: a stamp kept from before must not come round again.
    static inline std::uint64_t last_ = 0;
};
