#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/pathfinder.h"

namespace engine {

// Where one agent stands on the mesh, and its way from there to a goal.
class Route {
public:
    // The straight stretch that comes next.
    struct Leg {
        Vector3 end;
        float remaining = 0.f;  // along the way, as far as its next few corners tell
        bool isLast = false;
        dtPolyRef link = 0;  // the link that starts at the end of this stretch
    };

    Route(std::shared_ptr<Pathfinder> pathfinder, const MeshPoint& start, bool usesLinks);

    Vector3 Position() const;
    bool IsOn(const std::shared_ptr<Pathfinder>& pathfinder) const { return mPathfinder == pathfinder; }
    bool HasGoal() const { return mGoal.has_value(); }
    std::optional<Vector3> Destination() const { return mGoal ? std::optional(mDestination) : std::nullopt; }
    bool FallsShort() const { return mGoal && mCorridor.getLastPoly() != mGoal->polygon; }

    // Heads for the point of the mesh nearest to a destination. It searches anew only when that changes polygon.
    void Aim(const Vector3& destination);
    void DropGoal();

    Leg NextLeg();

    // Moves over the mesh towards a point close by, sliding along its edges.
    void Slide(const Vector3& towards);

    // Moves to the nearest point of the mesh, whatever lies between, and keeps the goal. False when none is near.
    bool Jump(const Vector3& to, float maxDistance);

    // Moves to the far end of a link that the next leg ends at.
    void Cross(dtPolyRef link);

private:
    void Plan();
    void SetTarget(const dtPolyRef* path, int length);

    std::shared_ptr<Pathfinder> mPathfinder;
    const dtQueryFilter& mFilter;
    dtPathCorridor mCorridor;
    Vector3 mDestination;
    std::optional<MeshPoint> mGoal;
};

}  // namespace engine
