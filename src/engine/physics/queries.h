#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

// Questions about the enabled colliders on some layers, triggers included, as they stand at this moment.
namespace engine {

struct Hit {
    Ref<Collider> collider;
    Vector3 point;  // on the collider's surface
    Vector3 normal;
    float distance = 0.f;  // that the ray, or the sphere's centre, travelled
};

// Casts give the nearest hit, and pass through whatever they start inside. The direction may have any length; with
// none, or with no distance, nothing is hit.
std::optional<Hit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layers);
std::optional<Hit> SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              LayerMask layers);

// In the order in which the colliders were enabled.
std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask layers);
// The first of OverlapSphere's round the first centre that is on another object than `ignored`; failing that, round
// the next centre, and so on. It makes no list, and looks through the index once for all of them.
Ref<Collider> FirstOverlap(std::span<const Vector3> centers, float radius, LayerMask layers,
                           const SceneObject* ignored = nullptr);
bool CheckSphere(const Vector3& center, float radius, LayerMask layers);
// The two points are the centres of its round ends.
bool CheckCapsule(const Vector3& start, const Vector3& end, float radius, LayerMask layers);

class Body;

// The colliders on some layers that might touch a box, gathered in one look through the index, for a caller with
// several questions about one small place, such as a projectile's path in a frame. A cast that stays inside the box,
// and a ball that does, get the answers of the queries above. It holds until anything moves, turns or is switched.
class Vicinity {
public:
    Vicinity(const Bounds& bounds, LayerMask layers);

    // Then every question about it has no answer.
    bool IsEmpty() const { return mFound == 0; }

    std::optional<Hit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance) const;
    std::optional<Hit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                  float maxDistance) const;
    Ref<Collider> FirstOverlap(std::span<const Vector3> centers, float radius,
                               const SceneObject* ignored = nullptr) const;

private:
    void Visit(auto visit) const;

    static constexpr std::size_t USUAL = 8;  // a bullet's surroundings hold the floor and a wall or two

    std::array<const Body*, USUAL> mFew{};
    std::size_t mFound = 0;
    std::vector<const Body*> mMore;
};

}  // namespace engine
