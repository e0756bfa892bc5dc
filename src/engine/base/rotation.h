#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/base/vector.h"

// Rotations. All angles are degrees, and `rotation * vector` turns a vector.
namespace engine {

// Starts as the identity.
using Quaternion = glm::quat;

inline constexpr Quaternion IDENTITY{1.f, 0.f, 0.f, 0.f};

// Applied about z, then x, then y: yaw 90 faces +x, and pitch 90 faces down.
Quaternion FromEuler(Vector3 degrees);
Quaternion FromEuler(float x, float y, float z);
// Each angle from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);

// These three give the identity for a vector with no direction.
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion LookRotation(Vector3 forward, Vector3 up = UP);
Quaternion FromToRotation(Vector3 from, Vector3 to);

Quaternion Inverse(Quaternion rotation);
Quaternion Normalized(Quaternion rotation);
float Angle(Quaternion from, Quaternion to);

// All of these take the shorter way round.
Quaternion Lerp(Quaternion from, Quaternion to, float fraction);
Quaternion Slerp(Quaternion from, Quaternion to, float fraction);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float fraction);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

// Scales, then rotates, then moves.
Matrix ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace engine
