#include "engine/physics/solid.h"

namespace engine {
namespace {

constexpr float TOUCHING = 1e-3f;  // world units; well above float's error a few thousand units out
constexpr int MOST_ADVANCES = 32;

}  // namespace

Solid::Gap Solid::GapTo(const Vector3& point) const {
    const Vector3 local = glm::conjugate(rotation) * (point - center);
    const Vector3 outside = local - glm::clamp(local, -halfCore, halfCore);
    const float distance = glm::length(outside);
    return {distance - radius, distance > 0.f ? rotation * (outside / distance) : Vector3()};
}

Bounds Solid::Enclosure() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vector3 half(radius);
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(axes[axis]) * halfCore[axis];
    return {center - half, center + half};
}

// The solid is convex, so it lies wholly behind the plane that faces the sphere, and advancing to that plane is safe.
std::optional<Solid::Gap> Solid::Sweep(const Vector3& origin, float sphereRadius, const Vector3& direction,
                                       float length) const {
    Gap gap = GapTo(origin);
    if (gap.distance <= sphereRadius) return std::nullopt;

    float travelled = 0.f;
    for (int advance = 0; advance < MOST_ADVANCES; ++advance) {
        const float approach = -glm::dot(gap.normal, direction);
        if (approach <= 0.f) break;
        travelled += (gap.distance - sphereRadius) / approach;
        if (travelled > length) break;

        const Gap next = GapTo(origin + direction * travelled);
        // A ray ends on a box's very surface, where rounding hides the normal.
        if (next.distance <= sphereRadius + TOUCHING) {
            const bool clearOfCore = next.distance + radius > TOUCHING;
            const Vector3 justBefore = origin + direction * (travelled - 2.f * TOUCHING / approach);
            return Gap{travelled, clearOfCore ? next.normal : GapTo(justBefore).normal};
        }
        gap = next;
    }
    return std::nullopt;
}

}  // namespace engine
