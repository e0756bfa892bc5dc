#pragma once

#include "engine/physics/queries.h"

namespace Zorvan3D {

inline float GroundDistance(engine::Vector3 from, engine::Vector3 to) {
    return engine::Length(engine::WithY(to - from, 0.f));
}

// Degrees between two directions, seen from above.
inline float GroundAngle(engine::Vector3 forward, engine::Vector3 toTarget) {
    return engine::Angle(engine::WithY(forward, 0.f), engine::WithY(toTarget, 0.f));
}

// Whether something on those layers lies within the distance on the way to the target, or the eye is inside it.
inline bool IsSightBlocked(engine::Vector3 eye, engine::Vector3 target, float distance, engine::LayerMask layers) {
    constexpr float RADIUS = 0.5f;
    return engine::SphereCast(eye, RADIUS, target - eye, distance, layers) || engine::CheckSphere(eye, RADIUS, layers);
}

}  // namespace Zorvan3D
