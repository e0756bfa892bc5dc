/*
 * Sorts the scene's colliders into floors and obstacles, bakes them and publishes the result as
 * the NavigationSystem's pathfinder, which the free functions below query. A bake also remembers
 * its obstacles, and OnFrame bakes afresh once one of them has gone. Without a mesh the pathfinder
 * is null, and the queries answer none or false.
 */
#include "engine/navigation/navigation_surface.h"

#include <algorithm>

#include "engine/navigation/mesh_baker.h"
#include "engine/navigation/navigation_system.h"
#include "engine/navigation/route.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float LEVEL_TOLERANCE = 0.5f;
constexpr float BESIDE_THE_MESH = 20.f;
constexpr int LONGEST_WALK = 4096;  // polygons

}  // namespace

ENGINE_REGISTER(NavigationSurface);

void NavigationSurface::OnEnable() {
    Bake();
}

void NavigationSurface::OnDisable() {
    mObstacles.clear();
    World::Get<NavigationSystem>().pathfinder.reset();
}

void NavigationSurface::OnFrame() {
    // Only obstacles are watched: a floor that goes, or a collider that is added, makes no
    // difference until something else causes a bake.
    if (std::ranges::any_of(mObstacles,
                            [](const Ref<Collider>& obstacle) { return !obstacle || !obstacle->IsRunning(); }))
        Bake();
}

void NavigationSurface::Bake() {
    MeshPlan plan{.clearance = clearance};
    mObstacles.clear();
    for (const Ref<Collider>& collider : FindAll<Collider>()) {
        if (!collider->IsEnabled() || collider->IsTrigger() || !solidLayers.Has(collider->Object().GetLayer()))
            continue;
        const Bounds bounds = collider->WorldBounds();
        // Only the top counts. With this object at height 0, a top at 0.3 is floor, one at 0.5 is
        // an obstacle and one at -0.6 is ignored; a collider hanging high overhead is an obstacle
        // as well.
        const float rise = bounds.max.y - Object().Position().y;
        if (rise < -LEVEL_TOLERANCE) continue;
        if (rise < LEVEL_TOLERANCE) {
            plan.floors.push_back(bounds);
        } else {
            plan.obstacles.push_back(bounds);
            mObstacles.push_back(collider);
        }
    }
    for (const Ref<NavigationLink>& link : FindAll<NavigationLink>()) {
        plan.links.push_back({link->Object().Position(), link->WorldEnd()});
    }
    const auto mesh = BakeMesh(plan);
    // Agents notice a new mesh by their route not being on the current pathfinder, so a bake
    // replaces that object rather than changing it.
    World::Get<NavigationSystem>().pathfinder = mesh ? std::make_shared<Pathfinder>(mesh) : nullptr;
}

std::optional<Vector3> NearestMeshPoint(const Vector3& point, float maxDistance) {
    const std::shared_ptr<Pathfinder>& pathfinder = World::Get<NavigationSystem>().pathfinder;
    const std::optional<MeshPoint> nearest = pathfinder ? pathfinder->Nearest(point, maxDistance) : std::nullopt;
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

std::optional<Way> FindWay(const Vector3& from, const Vector3& to) {
    const auto& pathfinder = World::Get<NavigationSystem>().pathfinder;
    const std::optional<MeshPoint> start = pathfinder ? pathfinder->Nearest(from, BESIDE_THE_MESH) : std::nullopt;
    if (!start) return std::nullopt;
    Route route(pathfinder, *start, false);
    route.Aim(to);
    const Route::Leg leg = route.NextLeg();
    return Way{leg.end, leg.remaining};
}

bool CanWalk(const Vector3& from, const Vector3& to, float nearness) {
    const std::shared_ptr<Pathfinder>& pathfinder = World::Get<NavigationSystem>().pathfinder;
    const std::optional<MeshPoint> start = pathfinder ? pathfinder->Nearest(from, BESIDE_THE_MESH) : std::nullopt;
    const std::optional<MeshPoint> goal = pathfinder ? pathfinder->Nearest(to, nearness) : std::nullopt;
    if (!start || !goal) return false;
    std::vector<dtPolyRef> path(LONGEST_WALK);
    int length = 0;
    pathfinder->Query().findPath(start->polygon, goal->polygon, &start->position.x, &goal->position.x,
                                 &pathfinder->Filter(true), path.data(), &length, LONGEST_WALK);
    // When the goal is out of reach, Detour gives a path to the polygon nearest to it, so the last
    // polygon has to be the goal's own. A path cut off at LONGEST_WALK fails the same test.
    return length > 0 && path[length - 1] == goal->polygon;
}

}  // namespace engine
