#include "engine/navigation/pathfinder.h"

#include <algorithm>

#include "engine/navigation/mesh_baker.h"

namespace engine {
namespace {

constexpr int SEARCH_NODES = 4096;
constexpr float FIRST_REACH = 6.f;  // most points are on the mesh or in the margin along a wall
constexpr float REACH_GROWTH = 4.f;

}  // namespace

Pathfinder::Pathfinder(std::shared_ptr<dtNavMesh> mesh) : mMesh(std::move(mesh)) {
    mQuery.init(mMesh.get(), SEARCH_NODES);
    mGroundOnly.setIncludeFlags(GROUND_POLYGON);
}

std::optional<MeshPoint> Pathfinder::Nearest(const Vector3& point, float maxDistance) const {
    if (point != mLastAnswer.point || maxDistance != mLastAnswer.maxDistance) {
        mLastAnswer = {point, maxDistance, Search(point, maxDistance)};
    }
    return mLastAnswer.nearest;
}

// The search widens by stages, because its cost grows with the polygons in reach.
std::optional<MeshPoint> Pathfinder::Search(const Vector3& point, float maxDistance) const {
    for (float stage = FIRST_REACH;; stage *= REACH_GROWTH) {
        const float reach = std::min(stage, maxDistance);
        const Vector3 extents(reach);
        MeshPoint nearest;
        mQuery.findNearestPoly(&point.x, &extents.x, &mGroundOnly, &nearest.polygon, &nearest.position.x);
        if (nearest.polygon != 0 && glm::distance(point, nearest.position) <= reach) return nearest;
        if (!(stage < maxDistance)) return std::nullopt;
    }
}

}  // namespace engine
