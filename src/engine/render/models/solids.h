#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// The closed shapes that models are built of, as convex faces that run clockwise seen from outside.
using Face = std::vector<Vector3>;
using Solid = std::vector<Face>;

// These three are centred on the origin and fill `size`.
Solid BoxSolid(const Vector3& size, float bevel);
Solid CylinderSolid(const Vector3& size, int sides, float bevel);
Solid BallSolid(const Vector3& size, int sides);

// Turns a profile of (radius, y) points, from the bottom up, round the y axis.
Solid LathedSolid(std::span<const Vector2> profile, int sides);
// Gives an outline of (z, y) points, which may be concave, a width along x.
Solid ExtrudedSolid(std::span<const Vector2> outline, float width, float bevel);

Bounds BoundsOf(const Solid& solid);
Solid Triangulated(const Solid& solid);

}  // namespace engine
