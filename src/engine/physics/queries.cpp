#include "engine/physics/queries.h"

#include <algorithm>

#include "engine/physics/physics_system.h"

namespace engine {
namespace {

constexpr float LONGEST_CAST = 1e5f;  // stands in for an endless one

void ForBodiesTouching(const Vector3& center, float radius, LayerMask layers, auto visit) {
    World::Get<PhysicsSystem>().FreshIndex().ForBodiesIn({center - radius, center + radius}, layers,
                                                         [&](const Body& body) {
                                                             if (body.Shape().Touches(center, radius)) visit(body);
                                                         });
}

}  // namespace

std::optional<Hit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layers) {
    return SphereCast(origin, 0.f, direction, maxDistance, layers);
}

std::optional<Hit> SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              LayerMask layers) {
    const Vector3 heading = Normalized(direction);
    if (heading == ZERO || !(maxDistance > 0.f)) return std::nullopt;

    const float length = std::min(maxDistance, LONGEST_CAST);
    const Body* nearest = nullptr;
    Solid::Gap way;
    BodyIndex& index = World::Get<PhysicsSystem>().FreshIndex();
    index.ForBodiesAlong(origin, origin + heading * length, radius, layers, [&](const Body& body) {
        const std::optional<Solid::Gap> gap = body.Shape().Sweep(origin, radius, heading, length);
        if (!gap || (nearest && std::pair(way.distance, nearest->serial) < std::pair(gap->distance, body.serial)))
            return;
        nearest = &body;
        way = *gap;
    });
    if (!nearest) return std::nullopt;
    return Hit{&nearest->collider, origin + heading * way.distance - way.normal * radius, way.normal, way.distance};
}

std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask layers) {
    std::vector<const Body*> bodies;
    ForBodiesTouching(center, radius, layers, [&](const Body& body) { bodies.push_back(&body); });
    std::ranges::sort(bodies, {}, &Body::serial);

    std::vector<Ref<Collider>> colliders;
    for (const Body* body : bodies) colliders.emplace_back(&body->collider);
    return colliders;
}

Ref<Collider> FirstOverlap(std::span<const Vector3> centers, float radius, LayerMask layers,
                           const SceneObject* ignored) {
    if (centers.empty()) return nullptr;
    Bounds reach{centers.front(), centers.front()};
    for (const Vector3& center : centers) reach.Include(center);
    // One look through the index for all the balls, each of which keeps the first body that it touches.
    std::vector<const Body*> firsts(centers.size());
    World::Get<PhysicsSystem>().FreshIndex().ForBodiesIn(
        {reach.min - radius, reach.max + radius}, layers, [&](const Body& body) {
            if (&body.collider.Object() == ignored) return;
            for (std::size_t i = 0; i < centers.size(); ++i) {
                const Body*& first = firsts[i];
                if ((!first || body.serial < first->serial) && body.Shape().Touches(centers[i], radius)) first = &body;
            }
        });
    const auto found = std::ranges::find_if(firsts, [](const Body* body) { return body != nullptr; });
    return found == firsts.end() ? nullptr : &(*found)->collider;
}

bool CheckSphere(const Vector3& center, float radius, LayerMask layers) {
    bool touches = false;
    ForBodiesTouching(center, radius, layers, [&](const Body&) { touches = true; });
    return touches;
}

bool CheckCapsule(const Vector3& start, const Vector3& end, float radius, LayerMask layers) {
    return CheckSphere(start, radius, layers) || SphereCast(start, radius, end - start, Distance(start, end), layers);
}

}  // namespace engine
