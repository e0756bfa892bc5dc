/*
 * Keeps a Detour corridor, the chain of polygons from an agent's position to its target, and reads
 * straight legs off it. Aim settles the goal and fills the corridor, through Plan when the goal's
 * polygon changes. NextLeg then tells where to walk, and Slide, Jump and Cross move the near end.
 */
#include "engine/navigation/route.h"

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

constexpr int MOST_POLYGONS = 256;
constexpr int CORNERS_AHEAD = 4;
constexpr float GOAL_REACH = 2000.f;     // how far off the mesh a destination may lie
constexpr float SHORTCUT_REACH = 150.f;  // how far ahead a straighter way is looked for

}  // namespace

Route::Route(std::shared_ptr<Pathfinder> pathfinder, const MeshPoint& start, bool usesLinks)
    : mPathfinder(std::move(pathfinder)), mFilter(mPathfinder->Filter(usesLinks)) {
    mCorridor.init(MOST_POLYGONS);
    mCorridor.reset(start.polygon, &start.position.x);
}

Vector3 Route::Position() const {
    return glm::make_vec3(mCorridor.getPos());
}

void Route::Aim(const Vector3& destination) {
    if (mGoal && destination == mDestination) return;
    mDestination = destination;
    const std::optional<MeshPoint> goal = mPathfinder->Nearest(destination, GOAL_REACH);
    if (!goal) return DropGoal();

    const bool samePolygon = mGoal && mGoal->polygon == goal->polygon;
    mGoal = goal;
    if (!samePolygon) return Plan();
    // The path is copied out first, since setCorridor copies its argument into the corridor's own
    // buffer and the two must not overlap.
    std::array<dtPolyRef, MOST_POLYGONS> path;
    std::copy_n(mCorridor.getPath(), mCorridor.getPathCount(), path.begin());
    SetTarget(path.data(), mCorridor.getPathCount());
}

void Route::DropGoal() {
    mGoal.reset();
    const Vector3 position = Position();
    mCorridor.reset(mCorridor.getFirstPoly(), &position.x);
}

void Route::Plan() {
    std::array<dtPolyRef, MOST_POLYGONS> path;
    int length = 0;
    // Room for 255 polygons, because setCorridor wants a length below the corridor's 256. A longer
    // way is cut short, and SetTarget then aims for the end of what was found.
    mPathfinder->Query().findPath(mCorridor.getFirstPoly(), mGoal->polygon, mCorridor.getPos(), &mGoal->position.x,
                                  &mFilter, path.data(), &length, MOST_POLYGONS - 1);
    if (length == 0) return DropGoal();
    SetTarget(path.data(), length);
}

void Route::SetTarget(const dtPolyRef* path, int length) {
    Vector3 target = mGoal->position;
    if (path[length - 1] != mGoal->polygon) {
        mPathfinder->Query().closestPointOnPoly(path[length - 1], &mGoal->position.x, &target.x, nullptr);
    }
    mCorridor.setCorridor(&target.x, path, length);
}

Route::Leg Route::NextLeg() {
    std::array<Vector3, CORNERS_AHEAD> corners;
    std::array<unsigned char, CORNERS_AHEAD> flags;
    std::array<dtPolyRef, CORNERS_AHEAD> polygons;
    dtNavMeshQuery& query = mPathfinder->Query();
    const int count =
        mCorridor.findCorners(&corners[0].x, flags.data(), polygons.data(), CORNERS_AHEAD, &query, &mFilter);
    // findCorners leaves out points already reached, so the agent stands at its target, as it does
    // right after DropGoal.
    if (count == 0) return {.end = Position(), .isLast = true};

    Leg leg{.end = corners[0], .isLast = (flags[0] & DT_STRAIGHTPATH_END) != 0};
    if (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) leg.link = polygons[0];
    Vector3 from = Position();
    // From 0 with corners in line at 3 and 7 this adds 3 + 4. If the last corner is not the end
    // and the target lies at 12, the straight 5 beyond it makes 12.
    for (int index = 0; index < count; from = corners[index++]) leg.remaining += glm::distance(from, corners[index]);
    if (!(flags[count - 1] & DT_STRAIGHTPATH_END)) {
        leg.remaining += glm::distance(from, glm::make_vec3(mCorridor.getTarget()));
    }
    // The search measures between the middles of edges, which bends a way that could be straight.
    if (count > 1) mCorridor.optimizePathVisibility(&corners[1].x, SHORTCUT_REACH, &query, &mFilter);
    // Straightening alters the corridor for later calls; this leg was measured before it.
    return leg;
}

void Route::Slide(const Vector3& towards) {
    mCorridor.movePosition(&towards.x, &mPathfinder->Query(), &mFilter);
}

bool Route::Jump(const Vector3& to, float maxDistance) {
    const std::optional<MeshPoint> landing = mPathfinder->Nearest(to, maxDistance);
    if (!landing) return false;
    // The reset cuts the path down to the landing polygon, so a goal needs a new plan.
    mCorridor.reset(landing->polygon, &landing->position.x);
    if (mGoal) Plan();
    return true;
}

// The link must still lie in the corridor, as one just taken from NextLeg does.
void Route::Cross(dtPolyRef link) {
    std::array<dtPolyRef, 2> polygons;
    Vector3 start;
    Vector3 end;
    mCorridor.moveOverOffmeshConnection(link, polygons.data(), &start.x, &end.x, &mPathfinder->Query());
}

}  // namespace engine
