#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

// A box, sphere or capsule placed in the world. All three are a box-shaped core grown by a radius: a box has no
// radius, a sphere's core is a point and a capsule's is a line. Queries are answered from the exact distance to that
// core, since the game's rules turn on them and the solver's own casts are only good to within its margins.
struct Solid {
    // The way out of the solid from some point: the distance is 0 or less, and the normal zero, deep inside.
    struct Gap {
        float distance = 0.f;
        Vector3 normal;
    };

    Vector3 center;
    Quaternion rotation;
    Vector3 halfCore;
    float radius = 0.f;

    Gap GapTo(const Vector3& point) const;

    Bounds Enclosure() const;

    bool Touches(const Vector3& sphereCenter, float sphereRadius) const {
        return GapTo(sphereCenter).distance <= sphereRadius;
    }

    // How far a sphere travels along a unit direction before it touches, and the surface normal there. There is no
    // answer for a sphere that touches from the start.
    std::optional<Gap> Sweep(const Vector3& origin, float sphereRadius, const Vector3& direction, float length) const;
};

}  // namespace engine
