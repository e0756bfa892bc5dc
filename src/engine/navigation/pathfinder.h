#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <optional>

#include "engine/base/math.h"

namespace engine {

// A point on the navigation mesh, with the polygon that holds it.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vector3 position;
};

// A baked mesh with the means to search it. It is shared by the routes on it, which may outlast its scene by a moment.
class Pathfinder {
public:
    explicit Pathfinder(std::shared_ptr<dtNavMesh> mesh);

    // A crowd asks this for one destination many times a frame, so the last answer is kept.
    std::optional<MeshPoint> Nearest(const Vector3& point, float maxDistance) const;

    dtNavMeshQuery& Query() { return mQuery; }
    const dtQueryFilter& Filter(bool withLinks) const { return withLinks ? mWithLinks : mGroundOnly; }

private:
    struct Answer {
        Vector3 point;
        float maxDistance = -1.f;
        std::optional<MeshPoint> nearest;
    };

    std::optional<MeshPoint> Search(const Vector3& point, float maxDistance) const;

    std::shared_ptr<dtNavMesh> mMesh;
    dtNavMeshQuery mQuery;
    dtQueryFilter mGroundOnly;
    dtQueryFilter mWithLinks;
    mutable Answer mLastAnswer;
};

}  // namespace engine
