/*
 * Converts between the world and a plane spanned by two axes that need be neither of unit length
 * nor at right angles, using cross products instead of a matrix inverse.
 */
#include "engine/ui/drawing/surface.h"

namespace engine {

Surface::Surface(const Matrix& localToWorld) : mOrigin(localToWorld[3]), mX(localToWorld[0]), mY(localToWorld[1]) {}

Vector3 Surface::Gradient(const Vector2& weights) const {
    const Vector3 normal = Cross(mX, mY);
    const float squaredArea = Dot(normal, normal);
    if (squaredArea == 0.f) return {};
    // Each cross product is at right angles to the other axis, so the coordinates do not mix. With
    // mX (2, 0, 0) and mY (0, 1, 0), the gradient of x is (0.5, 0, 0).
    return (Cross(mY, normal) * weights.x + Cross(normal, mX) * weights.y) / squaredArea;
}

Vector2 Surface::ToLocal(const Vector3& world) const {
    return {Dot(Gradient({1.f, 0.f}), world - mOrigin), Dot(Gradient({0.f, 1.f}), world - mOrigin)};
}

std::optional<Vector2> Surface::Meet(const Ray& ray) const {
    const Vector3 normal = Cross(mX, mY);
    const float approach = Dot(normal, ray.direction);
    if (approach == 0.f) return std::nullopt;
    return ToLocal(ray.origin + ray.direction * (Dot(normal, mOrigin - ray.origin) / approach));
}

HalfSpace Surface::Side(const Vector2& point, const Vector2& inward) const {
    const Vector3 normal = Gradient(inward);
    return {normal, -Dot(normal, ToWorld(point))};
}

}  // namespace engine
