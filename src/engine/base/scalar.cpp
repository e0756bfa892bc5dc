/*
 * Eases, steps, wraps and compares single floats, building on the inline helpers of the header.
 */
#include "engine/base/scalar.h"

#include <algorithm>

namespace engine {

float SmoothStep(float from, float to, float fraction) {
    const float t = Clamp01(fraction);
    return LerpUnclamped(from, to, t * t * (3.f - 2.f * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Repeat(float value, float length) {
    if (length <= 0.f) return 0.f;
    // Flooring rather than truncating handles negatives: -30 over 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land a tiny negative value on length itself, which must read as 0.
    return wrapped > 0.f && wrapped < length ? wrapped : 0.f;
}

float PingPong(float value, float length) {
    // For length 3, a value of 4 gives 3 - |4 - 3| = 2, already on the way back.
    return length - std::abs(Repeat(value, 2.f * length) - length);
}

bool Approximately(float a, float b) {
    constexpr float RELATIVE_TOLERANCE = 1e-6f;
    return std::abs(b - a) <= RELATIVE_TOLERANCE * std::max(std::abs(a), std::abs(b));
}

}  // namespace engine
