/*
 * Finds the first thing a projectile meets in one frame: a ray along the path comes first, then an
 * overlap test at both ends for what the ray misses, such as a collider it starts inside.
 */
#include "match/projectiles/sweep.h"

#include <array>

#include "engine/physics/queries.h"
#include "engine/scene/time.h"

namespace Zorvan3D::inline Entity {
namespace {

// A ray passes through whatever it starts inside.
constexpr float STEP_INSIDE = 0.01f;

bool IsIgnored(const Sweep& sweep, const engine::Collider& collider) {
    return &collider.Object() == sweep.ignored.Get();
}

std::optional<Sweep::Contact> CastAlong(const Sweep& sweep, const engine::Vicinity& around) {
    const engine::Vector3 direction = engine::Normalized(sweep.to - sweep.from);
    const float length = engine::Distance(sweep.from, sweep.to);
    // An ignored hit 3 units on moves the start to 3.01 and shortens the ray to match. A path of
    // no length skips the loop.
    for (float done = 0.f; done < length;) {
        const auto hit = around.Raycast(sweep.from + direction * done, direction, length - done);
        if (!hit) break;
        if (!IsIgnored(sweep, *hit->collider)) return Sweep::Contact{hit->collider, hit->point};
        done += hit->distance + STEP_INSIDE;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Sweep::Contact> Sweep::FirstContact() const {
    if (engine::Time::Scale() == 0.f || engine::Time::Delta() == 0.f) return std::nullopt;
    const engine::Vicinity around({glm::min(from, to) - radius, glm::max(from, to) + radius}, layers);
    if (around.IsEmpty()) return std::nullopt;
    if (const auto contact = CastAlong(*this, around)) return contact;
    const std::array ends{to, from};
    // No ray hit gives a point here, so the end of the path is reported instead.
    if (const auto collider = around.FirstOverlap(ends, radius, ignored.Get())) return Contact{collider, to};
    return std::nullopt;
}

}  // namespace Zorvan3D::inline Entity
