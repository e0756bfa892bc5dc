#pragma once

#include <array>
#include <optional>

#include "engine/base/math.h"

namespace engine {

// The half of space in which `Depth` is not negative.
struct HalfSpace {
    float Depth(const Vector3& point) const { return Dot(normal, point) + offset; }

    Vector3 normal;
    float offset = 0.f;
};

// The plane of an object's local x and y in the world. It does without the inverse of the object's matrix, which
// does not exist for the z scale of 0 that flat things are often given.
class Surface {
public:
    explicit Surface(const Matrix& localToWorld);

    // Scaled to a line or a point: it shows nothing and nothing hits it.
    bool IsCollapsed() const { return Length(Cross(mX, mY)) == 0.f; }
    Vector3 ToWorld(const Vector2& local) const { return mOrigin + mX * local.x + mY * local.y; }
    // The nearest point of the plane; zero when collapsed.
    Vector2 ToLocal(const Vector3& world) const;
    // Where the ray's line meets the plane, also behind the ray's origin.
    std::optional<Vector2> Meet(const Ray& ray) const;
    // Everything over and under the side of the line through `point` that `inward` points to.
    HalfSpace Side(const Vector2& point, const Vector2& inward) const;

private:
    // The world direction along which the local coordinate `Dot(weights, local)` grows by 1 a unit.
    Vector3 Gradient(const Vector2& weights) const;

    Vector3 mOrigin;
    Vector3 mX;
    Vector3 mY;
};

// Bottom left, top left, top right, bottom right.
inline std::array<Vector2, 4> Corners(const Rect& rect) {
    return {rect.Min(), Vector2(rect.x, rect.Max().y), rect.Max(), Vector2(rect.Max().x, rect.y)};
}

}  // namespace engine
