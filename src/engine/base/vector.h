#pragma once

#include <glm/glm.hpp>

#include "engine/base/scalar.h"

// Space is left-handed: x right, y up, z forward. A vector starts as zero, and a matrix as the identity.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Matrix = glm::mat4;

inline constexpr Vector3 ZERO{0.f, 0.f, 0.f};
inline constexpr Vector3 ONE{1.f, 1.f, 1.f};
inline constexpr Vector3 RIGHT{1.f, 0.f, 0.f};
inline constexpr Vector3 LEFT{-1.f, 0.f, 0.f};
inline constexpr Vector3 UP{0.f, 1.f, 0.f};
inline constexpr Vector3 DOWN{0.f, -1.f, 0.f};
inline constexpr Vector3 FORWARD{0.f, 0.f, 1.f};
inline constexpr Vector3 BACK{0.f, 0.f, -1.f};

// A vector shorter than this has no direction.
inline constexpr float NEGLIGIBLE_LENGTH = 1e-5f;

template <class T>
concept AnyVector = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4>;

// In the functions of two vectors the first decides the type, so that the second may be a braced list.
template <AnyVector V>
float Dot(V a, std::type_identity_t<V> b) {
    return glm::dot(a, b);
}

float LengthSquared(AnyVector auto vector) {
    return Dot(vector, vector);
}

float Length(AnyVector auto vector) {
    return std::sqrt(LengthSquared(vector));
}

template <AnyVector V>
float Distance(V a, std::type_identity_t<V> b) {
    return Length(b - a);
}

// Zero for a vector with no direction.
template <AnyVector V>
V Normalized(V vector) {
    const float length = Length(vector);
    return length > NEGLIGIBLE_LENGTH ? vector / length : V{};
}

template <AnyVector V>
V ClampLength(V vector, float maxLength) {
    return Length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

template <AnyVector V>
V LerpUnclamped(V from, std::type_identity_t<V> to, float fraction) {
    return from + (to - from) * fraction;
}

template <AnyVector V>
V Lerp(V from, std::type_identity_t<V> to, float fraction) {
    return LerpUnclamped(from, to, Clamp01(fraction));
}

template <AnyVector V>
V MoveTowards(V from, std::type_identity_t<V> to, float maxStep) {
    const float distance = Distance(from, to);
    return distance == 0.f || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

template <AnyVector V>
bool Approximately(V a, std::type_identity_t<V> b) {
    return Distance(a, b) < NEGLIGIBLE_LENGTH;
}

// Degrees, from 0 to 180; 0 when either vector has no direction.
template <AnyVector V>
float Angle(V from, std::type_identity_t<V> to) {
    const V a = Normalized(from);
    const V b = Normalized(to);
    if (a == V{} || b == V{}) return 0.f;
    return 2.f * std::atan2(Length(a - b), Length(a + b)) * RADIANS_TO_DEGREES;
}

inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}

constexpr Vector3 WithX(Vector3 vector, float x) {
    return {x, vector.y, vector.z};
}

constexpr Vector3 WithY(Vector3 vector, float y) {
    return {vector.x, y, vector.z};
}

constexpr Vector3 WithZ(Vector3 vector, float z) {
    return {vector.x, vector.y, z};
}

Vector3 Project(Vector3 vector, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
// Some unit vector at right angles to the given one.
Vector3 Perpendicular(Vector3 vector);
// Turns the direction and blends the length.
Vector3 Slerp(Vector3 from, Vector3 to, float fraction);

inline Vector3 TransformPoint(const Matrix& matrix, Vector3 point) {
    return Vector3(matrix * Vector4(point, 1.f));
}

inline Vector3 TransformVector(const Matrix& matrix, Vector3 vector) {
    return Vector3(matrix * Vector4(vector, 0.f));
}

}  // namespace engine
