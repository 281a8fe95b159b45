/// Arithmetic for coins, diamonds, experience and stock: a result stops at the limit of its type instead of
/// overflowing.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}
