/*
 * Keeps an agent's route on the mesh and its object in the scene in step. The route holds the
 * position on the mesh; PlaceObject carries the object there, and mPlaced records the result.
 * FollowObject works the other way: a position that differs from mPlaced means that something else
 * moved the object, and the route goes after it. It also moves the agent to a new route when the
 * pathfinder has been replaced.
 */
#include "engine/navigation/navigation_agent.h"

#include "engine/navigation/navigation_system.h"
#include "engine/navigation/route.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

constexpr float SNAP_REACH = 50.f;
constexpr float LONGEST_NUDGE = 8.f;  // anything farther is a teleport, which may cross a wall

}  // namespace

ENGINE_REGISTER(NavigationAgent);

NavigationAgent::NavigationAgent() = default;
NavigationAgent::~NavigationAgent() = default;

void NavigationAgent::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, speed, acceleration, turnSpeed, stoppingDistance, radius, baseOffset, links);
}

void NavigationAgent::OnEnable() {
    World::Get<NavigationSystem>().agents.push_back(this);
    mRigidbody = GetComponent<Rigidbody>();
    JoinMesh();
}

void NavigationAgent::OnDisable() {
    std::erase(World::Get<NavigationSystem>().agents, this);
    mRoute.reset();
    mVelocity = ZERO;
    mIsStopped = mIsOnLink = false;
}

void NavigationAgent::SetDestination(const Vector3& destination) {
    // On a link the route already stands at the far side while the object lags behind, so
    // FollowObject could take the gap for a move and drag the route back.
    if (mIsOnLink || FollowObject()) mRoute->Aim(destination);
}

bool NavigationAgent::HasPath() const {
    return mRoute && mRoute->HasGoal();
}

void NavigationAgent::ResetPath() {
    if (mRoute) mRoute->DropGoal();
}

PathStatus NavigationAgent::Status() const {
    return mRoute && mRoute->FallsShort() ? PathStatus::Partial : PathStatus::Complete;
}

// The route is across already; only the object is still to come.
Vector3 NavigationAgent::LinkEnd() const {
    return mRoute ? mRoute->Position() : Foot();
}

void NavigationAgent::CompleteLink() {
    if (std::exchange(mIsOnLink, false)) PlaceObject();
}

bool NavigationAgent::FollowObject() {
    if (mRoute && !mRoute->IsOn(World::Get<NavigationSystem>().pathfinder)) MoveToNewMesh();
    if (!mRoute) {
        if (IsRunning()) JoinMesh();
    } else if (Object().Position() != mPlaced) {
        if (Distance(Foot(), mRoute->Position()) <= LONGEST_NUDGE) {
            mRoute->Slide(Foot());
        } else if (!mRoute->Jump(Foot(), SNAP_REACH)) {
            // The destination is lost with the route; a later call tries to join again from
            // wherever the object then is.
            mRoute.reset();
        }
        mPlaced = Object().Position();
    }
    return IsOnMesh();
}

void NavigationAgent::JoinMesh() {
    const std::shared_ptr<Pathfinder>& pathfinder = World::Get<NavigationSystem>().pathfinder;
    const std::optional<MeshPoint> start = pathfinder ? pathfinder->Nearest(Foot(), SNAP_REACH) : std::nullopt;
    if (!start) return;
    mRoute = std::make_unique<Route>(pathfinder, *start, links != LinkUse::Never);
    PlaceObject();
}

// From where it stands, and on to the same destination.
void NavigationAgent::MoveToNewMesh() {
    const std::optional<Vector3> destination = mRoute->Destination();
    // Reset before joining, since JoinMesh leaves mRoute alone when it finds no mesh within reach,
    // and the old route would live on.
    mRoute.reset();
    JoinMesh();
    if (mRoute && destination) mRoute->Aim(*destination);
}

void NavigationAgent::PlaceObject() {
    Object().SetPosition(mRoute->Position() + UP * baseOffset);
    // Read back from the object, because FollowObject compares for exact equality.
    mPlaced = Object().Position();
}

bool NavigationAgent::IsThrown() const {
    return mRigidbody && !mRigidbody->IsKinematic();
}

}  // namespace engine
