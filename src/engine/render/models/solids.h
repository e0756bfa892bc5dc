#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// The closed shapes that models are built of, as convex faces that run clockwise seen from outside.
using Face = std::vector<Vector3>;
using Polyhedron = std::vector<Face>;

// These three are centred on the origin and fill `size`.
Polyhedron BoxSolid(const Vector3& size, float bevel);
Polyhedron CylinderSolid(const Vector3& size, int sides, float bevel);
Polyhedron BallSolid(const Vector3& size, int sides);

// Turns a profile of (radius, y) points, from the bottom up, round the y axis.
Polyhedron LathedSolid(std::span<const Vector2> profile, int sides);
// Gives an outline of (z, y) points, which may be concave, a width along x.
Polyhedron ExtrudedSolid(std::span<const Vector2> outline, float width, float bevel);

Bounds BoundsOf(const Polyhedron& solid);
Polyhedron Triangulated(const Polyhedron& solid);

}  // namespace engine
