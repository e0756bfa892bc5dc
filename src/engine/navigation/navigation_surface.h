#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Collider;

// Bakes the scene's navigation mesh as the scene loads, from the solid colliders on some layers. Those whose top is
// level with this object are the floor, and those that rise above it are obstacles. An obstacle that is later disabled,
// or whose object is deactivated or destroyed, leaves the mesh: it is baked again without it at the next frame's
// update, and the agents carry on to their destinations over the new one. A scene has at most one.
class NavigationSurface : public Component {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, solidLayers, clearance); }
    // Before any agent looks for the mesh.
    int Priority() const override { return ENGINE_PRIORITY - 1; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Bake();

    LayerMask solidLayers;
    float clearance = 4.f;  // between an agent's middle and an obstacle

    std::vector<Ref<Collider>> mObstacles;
};

// A way, in both directions, between two points of the mesh that have no ground between them: its object's position,
// and an offset from there. Areas make them.
class NavigationLink : public Component {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, end); }

    Vector3 WorldEnd() const { return Object().ToWorldPoint(end); }
    void SetEnd(const Vector3& offset) { end = offset; }

private:
    Vector3 end;
};

// The point of the navigation mesh that is nearest to `point`, if there is one within that distance.
std::optional<Vector3> NearestMeshPoint(const Vector3& point, float maxDistance);

// How one who walks, and takes no links, gets from one point to another, or as near to it as the mesh allows.
struct Way {
    Vector3 nextCorner;
    float length = 0.f;
};
// None when the start is not on or beside the mesh.
std::optional<Way> FindWay(const Vector3& from, const Vector3& to);

// Whether one who may take links can walk from beside the first point to within `nearness` of the second.
bool CanWalk(const Vector3& from, const Vector3& to, float nearness);

}  // namespace engine
