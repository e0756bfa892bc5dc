#pragma once

#include "engine/base/math.h"

// These run for every enemy and projectile in every frame, so none takes a root. A point exactly at the limit is
// within it.
namespace Zorvan3D::Zorvan3D_GameUtils {

inline float PowDistance_3D(engine::Vector3 a, engine::Vector3 b) {
    return engine::LengthSquared(a - b);
}

inline float PowDistance_2D(engine::Vector2 a, engine::Vector2 b) {
    return engine::LengthSquared(a - b);
}

inline bool IsLessThan_CompareDistance_3D(engine::Vector3 a, engine::Vector3 b, float limit) {
    return PowDistance_3D(a, b) <= limit * limit;
}

inline bool IsLessThan_CompareDistance_2D(engine::Vector2 a, engine::Vector2 b, float limit) {
    return PowDistance_2D(a, b) <= limit * limit;
}

inline engine::Vector2 GetAxisXAndZFromVector3(engine::Vector3 vector) {
    return {vector.x, vector.z};
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
