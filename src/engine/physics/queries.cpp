/*
 * Answers questions about rays, balls and capsules in two stages: the index, or the few bodies
 * that a Vicinity has gathered, offers candidates by their boxes, and each body's Solid then gives
 * the exact answer. Casts share one routine that is handed its source of candidates, and a ray is
 * a ball of radius zero. The free functions go through FreshIndex, which places changed colliders
 * first, while a Vicinity does so only when it is built.
 */
#include "engine/physics/queries.h"

#include <algorithm>

#include "engine/physics/physics_system.h"

namespace engine {
namespace {

// With an infinite length, an axis along which the heading is zero would give an end that is not a
// number.
constexpr float LONGEST_CAST = 1e5f;  // stands in for an endless one

void ForBodiesTouching(const Vector3& center, float radius, LayerMask layers, auto visit) {
    World::Get<PhysicsSystem>().FreshIndex().ForBodiesIn({center - radius, center + radius}, layers,
                                                         [&](const Body& body) {
                                                             // The box round the ball reaches past it at the
                                                             // corners, so each candidate is tested against the
                                                             // ball itself.
                                                             if (body.Shape().Touches(center, radius)) visit(body);
                                                         });
}

// The nearest of the bodies that `forBodiesAlong` offers, by distance and then by serial, so that the order in which it
// offers them makes no difference.
std::optional<Hit> Cast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                        auto forBodiesAlong) {
    const Vector3 heading = Normalized(direction);
    // Put this way round, the test also turns away a distance that is not a number.
    if (heading == ZERO || !(maxDistance > 0.f)) return std::nullopt;

    const float length = std::min(maxDistance, LONGEST_CAST);
    const Body* nearest = nullptr;
    Solid::Gap way;
    forBodiesAlong(origin + heading * length, [&](const Body& body) {
        const std::optional<Solid::Gap> gap = body.Shape().Sweep(origin, radius, heading, length);
        // Of two hits at distance 3 with serials 7 and 4, the one with 4 wins, whichever is
        // offered first.
        if (!gap || (nearest && std::pair(way.distance, nearest->serial) < std::pair(gap->distance, body.serial)))
            return;
        nearest = &body;
        way = *gap;
    });
    if (!nearest) return std::nullopt;
    // The distance is that of the centre, and a radius against the normal leads from there to the
    // surface. A ball of radius 0.5 sent from zero along x at a wall at 5 travels 4.5, and with
    // the normal at -1 the point is 4.5 + 0.5 = 5.
    return Hit{&nearest->collider, origin + heading * way.distance - way.normal * radius, way.normal, way.distance};
}

}  // namespace

std::optional<Hit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layers) {
    return SphereCast(origin, 0.f, direction, maxDistance, layers);
}

std::optional<Hit> SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              LayerMask layers) {
    return Cast(origin, radius, direction, maxDistance, [&](const Vector3& end, auto visit) {
        World::Get<PhysicsSystem>().FreshIndex().ForBodiesAlong(origin, end, radius, layers, visit);
    });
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
                // The serials are compared first, so that a shape is tested only if its body could
                // still win.
                if ((!first || body.serial < first->serial) && body.Shape().Touches(centers[i], radius)) first = &body;
            }
        });
    // The order of the centres counts for more than the serials: with nothing at the first, serial
    // 9 at the second and serial 2 at the third, the answer is 9.
    const auto found = std::ranges::find_if(firsts, [](const Body* body) { return body != nullptr; });
    return found == firsts.end() ? nullptr : &(*found)->collider;
}

bool CheckSphere(const Vector3& center, float radius, LayerMask layers) {
    bool touches = false;
    ForBodiesTouching(center, radius, layers, [&](const Body&) { touches = true; });
    return touches;
}

bool CheckCapsule(const Vector3& start, const Vector3& end, float radius, LayerMask layers) {
    // A cast passes through what it starts inside, so the ball at the start is tested by itself.
    // If both points are the same, the cast has no distance and that ball decides alone.
    return CheckSphere(start, radius, layers) || SphereCast(start, radius, end - start, Distance(start, end), layers);
}

Vicinity::Vicinity(const Bounds& bounds, LayerMask layers) {
    // As wide as the index is searched for a cast, or a ray that lies in the plane of a box's face would slip by.
    const Bounds reach{bounds.min - Body::LEAST_SIZE, bounds.max + Body::LEAST_SIZE};
    World::Get<PhysicsSystem>().FreshIndex().ForBodiesIn(reach, layers, [&](const Body& body) {
        // Ten bodies fill the eight places of the array and put two in the vector, so a usual
        // gathering allocates nothing. The count covers both.
        if (mFound < USUAL) {
            mFew[mFound] = &body;
        } else {
            mMore.push_back(&body);
        }
        ++mFound;
    });
}

void Vicinity::Visit(auto visit) const {
    for (std::size_t i = 0; i < std::min(mFound, USUAL); ++i) visit(*mFew[i]);
    for (const Body* body : mMore) visit(*body);
}

std::optional<Hit> Vicinity::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance) const {
    return SphereCast(origin, 0.f, direction, maxDistance);
}

std::optional<Hit> Vicinity::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                        float maxDistance) const {
    // The end is not needed, since every gathered body is offered and its sweep decides.
    return Cast(origin, radius, direction, maxDistance, [&](const Vector3&, auto visit) { Visit(visit); });
}

Ref<Collider> Vicinity::FirstOverlap(std::span<const Vector3> centers, float radius, const SceneObject* ignored) const {
    for (const Vector3& center : centers) {
        const Body* first = nullptr;
        Visit([&](const Body& body) {
            if (&body.collider.Object() == ignored || (first && first->serial < body.serial)) return;
            if (body.Shape().Touches(center, radius)) first = &body;
        });
        // The first centre that touches anything ends the search, so a later centre cannot win
        // with a lower serial.
        if (first) return &first->collider;
    }
    return nullptr;
}

}  // namespace engine
