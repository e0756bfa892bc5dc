/*
 * Derives whole numbers, fractions, points and directions from one 64-bit state. All randomness
 * comes from NextBits, which moves the state on, so a result depends on the seed and on the draws
 * made before it.
 */
#include "engine/base/random.h"

#include <algorithm>

namespace engine {

// SplitMix64. The standard library's distributions differ between its versions, so they are not used.
std::uint64_t RandomStream::NextBits() {
    std::uint64_t bits = mState += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    // An empty range draws nothing, so the stream stays where it was.
    if (max <= min) return min;
    // Widened first, since the span of two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float RandomStream::Range(float min, float max) {
    return Clamp(LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}

float RandomStream::Value() {
    // 24 bits are what a float holds exactly, so the top draw divides to exactly 1.
    constexpr std::uint64_t STEPS = (1 << 24) - 1;
    return static_cast<float>(NextBits() & STEPS) / static_cast<float>(STEPS);
}

Vector2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.f, 2.f * PI);
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomStream::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2.f * PI);
    const float radius = std::sqrt(1.f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random() {
    static RandomStream shared;
    return shared;
}

}  // namespace engine
