#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>

// Arithmetic on single numbers. Everything is 32-bit unless it is handed a double, and nothing overflows.
namespace engine {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEGREES_TO_RADIANS = PI / 180.f;
inline constexpr float RADIANS_TO_DEGREES = 180.f / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();

// Unlike std::clamp, it is defined for crossed bounds: the minimum is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0.f ? 1.f : -1.f;
}

constexpr float LerpUnclamped(float from, float to, float fraction) {
    return from + (to - from) * fraction;
}

constexpr float Lerp(float from, float to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

// How far the value lies along the range, from 0 to 1; 0 for an empty range.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float fraction);
float MoveTowards(float from, float to, float maxStep);
// Wraps into 0 to length, negative values too.
float Repeat(float value, float length);
float PingPong(float value, float length);
bool Approximately(float a, float b);

// Truncates towards zero. NaN gives 0, and a value out of range gives the nearest end of the range.
template <std::signed_integral Integer = int, std::floating_point Real>
constexpr Integer ToInt(Real value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    if (value <= static_cast<Real>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

// Narrows a wide sum or product, stopping at the ends of the range.
constexpr int ToInt(std::int64_t value) {
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Halves go to the even neighbour.
int RoundToInt(std::floating_point auto value) {
    return ToInt(std::nearbyint(value));
}

int CeilToInt(std::floating_point auto value) {
    return ToInt(std::ceil(value));
}

int FloorToInt(std::floating_point auto value) {
    return ToInt(std::floor(value));
}

constexpr int SaturatingAdd(int a, int b) {
    return ToInt(std::int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return ToInt(std::int64_t{a} - b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return ToInt(std::int64_t{a} * b);
}

}  // namespace engine
