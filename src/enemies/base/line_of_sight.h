#pragma once

#include "engine/physics/queries.h"

namespace Zorvan3D {

// Whether something on those layers lies within the distance on the way to the target, or the eye is inside it.
inline bool IsSightBlocked(engine::Vector3 eye, engine::Vector3 target, float distance, engine::LayerMask layers) {
    constexpr float RADIUS = 0.5f;
    return engine::SphereCast(eye, RADIUS, target - eye, distance, layers) || engine::CheckSphere(eye, RADIUS, layers);
}

}  // namespace Zorvan3D
