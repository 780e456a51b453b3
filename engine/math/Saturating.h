#pragma once
#include <concepts>
#include <limits>
#include <utility>

namespace engine {

// Whole-number arithmetic that stops at the type's limits instead of wrapping round. Stored
// counters (coins, levels, experience) come from files a player can edit; a huge one must stay
// huge, never turn negative.

template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
}

template <std::integral T>
constexpr T SaturatingSub(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
}

template <std::integral T>
constexpr T SaturatingMul(T a, T b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
}

// `value` clamped into the range of `T`.
template <std::integral T, std::integral U>
constexpr T SaturatingCast(U value) {
    if (std::cmp_less(value, std::numeric_limits<T>::lowest())) return std::numeric_limits<T>::lowest();
    if (std::cmp_greater(value, std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

}  // namespace engine
