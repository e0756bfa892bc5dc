#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
class Route;

// What an agent does about the mesh's links.
// - Never: it plans as if there were none
// - Automatic: it glides across
// - Manual: it halts at the start, and leaves its object alone until CompleteLink
ENGINE_ENUM(LinkUse, Never, Automatic, Manual);

enum class PathStatus { Complete, Partial };

// Walks its object over the navigation mesh and turns it the way it goes, keeping a little apart from other agents.
// The game may move the object too, and so may a Rigidbody that is not kinematic: the agent carries on from there.
class NavigationAgent : public Component {
public:
    NavigationAgent();
    ~NavigationAgent() override;

    void Describe(Fields& fields) override;
    int Priority() const override { return ENGINE_PRIORITY; }

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value; }
    // How high above the mesh it carries its object.
    float BaseOffset() const { return baseOffset; }

    // False while it is disabled, or far from any mesh; it then takes no destination.
    bool IsOnMesh() const { return mRoute != nullptr; }

    // Heads for the nearest point of the mesh. Cheap enough to call every frame; the status is known at once.
    void SetDestination(const Vector3& destination);
    // Until it arrives. Halting at the stopping distance, or short of what cannot be reached, is no arrival.
    bool HasPath() const;
    void ResetPath();
    // Partial only when the destination cannot be reached.
    PathStatus Status() const;

    // A stopped agent keeps its path and takes new ones. Disabling it clears both.
    bool IsStopped() const { return mIsStopped; }
    void SetStopped(bool isStopped) { mIsStopped = isStopped; }

    // A written velocity carries it along until its own acceleration has worn that off.
    Vector3 Velocity() const { return mVelocity; }
    void SetVelocity(const Vector3& velocity) { mVelocity = WithY(velocity, 0.f); }

    bool IsOnLink() const { return mIsOnLink; }
    // On the mesh, at the far side of the link that it is on.
    Vector3 LinkEnd() const;
    void CompleteLink();

private:
    friend class NavigationSystem;

    void OnEnable() override;
    void OnDisable() override;

    // Catches up with whoever else has moved the object. False when that leaves it off the mesh.
    bool FollowObject();
    void JoinMesh();
    void MoveToNewMesh();
    void PlaceObject();
    Vector3 Foot() const { return Object().Position() - UP * baseOffset; }
    bool IsThrown() const;

    // `shove` is how hard its neighbours crowd it, about 1 for one on the same spot.
    void Walk(float seconds, const Vector3& shove);
    void Steer(float seconds, const Vector3& direction, float distanceLeft);
    void CrossLink(float seconds);

    float speed = 30.f;
    float acceleration = 400.f;
    float turnSpeed = 720.f;  // degrees a second; 0 leaves the turning to the game
    float stoppingDistance = 0.f;
    float radius = 4.f;  // kept from other agents
    float baseOffset = 0.f;
    LinkUse links = LinkUse::Never;

    std::unique_ptr<Route> mRoute;
    Ref<Rigidbody> mRigidbody;
    Vector3 mPlaced;  // where the object was when the agent last saw it
    Vector3 mVelocity;
    bool mIsStopped = false;
    bool mIsOnLink = false;
};

}  // namespace engine
