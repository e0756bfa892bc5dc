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

    std::optional<MeshPoint> Nearest(const Vector3& point, float maxDistance) const;

    dtNavMeshQuery& Query() { return mQuery; }
    const dtQueryFilter& Filter(bool withLinks) const { return withLinks ? mWithLinks : mGroundOnly; }

private:
    std::shared_ptr<dtNavMesh> mMesh;
    dtNavMeshQuery mQuery;
    dtQueryFilter mGroundOnly;
    dtQueryFilter mWithLinks;
};

}  // namespace engine
