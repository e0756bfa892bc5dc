#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"

class dtNavMesh;

namespace engine {

// What a navigation mesh is made from. The ground is level, so everything is a rectangle seen from above.
struct MeshPlan {
    struct Link {
        Vector3 start;
        Vector3 end;
    };

    std::vector<Bounds> floors;
    std::vector<Bounds> obstacles;
    std::vector<Link> links;
    float clearance = 0.f;  // kept free around obstacles
};

// The kinds of polygon in a baked mesh, as bits for a query's filter.
inline constexpr unsigned short GROUND_POLYGON = 1;
inline constexpr unsigned short LINK_POLYGON = 2;

// Gives nothing when the plan leaves nowhere to stand.
std::shared_ptr<dtNavMesh> BakeMesh(const MeshPlan& plan);

}  // namespace engine
