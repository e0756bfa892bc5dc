#pragma once

#include "engine/physics/collider.h"

namespace engine {

ENGINE_ENUM(FrozenRotation, None, Tilt, All);

// Lets physics move its object, unless it is kinematic. Its shape is the first enabled collider on the object that is
// no trigger, and with none it falls through everything; its other colliders, and those below it, ride along.
//
// Inside a physics step the object is where the last step left it; for the rest of the frame it is between the last
// two steps, so that it moves smoothly. Writing the object's position teleports it, and keeps its velocity.
class Rigidbody : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(const Report& report) const override { report.Require(mass > 0.f, "a body's mass must be above 0"); }
    int Priority() const override { return ENGINE_PRIORITY; }

    // Turning kinematic brings it to rest, and it then ignores velocities and impulses.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool value) { useGravity = value; }
    // Without this, neither bodies nor queries meet the colliders that it carries.
    bool DetectsCollisions() const { return detectCollisions; }
    void SetDetectCollisions(bool value);

    Vector3 Velocity() const { return mVelocity; }
    void SetVelocity(const Vector3& velocity);
    // Radians a second, about the world's axes.
    Vector3 AngularVelocity() const { return mAngularVelocity; }
    void SetAngularVelocity(const Vector3& velocity);

    // Both change the velocity at once.
    void AddImpulse(const Vector3& impulse) { SetVelocity(mVelocity + impulse / mass); }
    void AddAngularImpulse(const Vector3& impulse);

private:
    friend class PhysicsSystem;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    void OnEnable() override { Reclassify(); }
    void OnDisable() override;
    void Reclassify();

    bool IsSimulated() const { return IsRunning() && !isKinematic; }
    Collider* Shape() const;
    Vector3 FreeAxes() const;
    Vector3 Inertia() const;

    Pose ObjectPose() const { return {Object().Position(), Object().Rotation()}; }
    // Takes over what the game has written to the object since physics last did.
    void AdoptWrites();
    void Show(const Pose& pose);
    void ShowBetweenSteps(float fraction);

    void BeginStep(const Vector3& gravity);
    void EndStep();

    float mass = 1.f;
    float drag = 0.f;  // the share of the velocity lost in a second, roughly
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool detectCollisions = true;
    FrozenRotation freeze = FrozenRotation::None;

    Vector3 mVelocity;
    Vector3 mAngularVelocity;
    Pose mEarlier;  // after the step before the last
    Pose mLatest;
    Pose mShown;
};

}  // namespace engine
