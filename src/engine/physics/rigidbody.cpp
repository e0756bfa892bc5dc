/*
 * Keeps a rigidbody's velocities and poses from step to step and trades them with the solver's
 * body for its shape. BeginStep applies gravity and drag and hands the velocities over; EndStep
 * reads them back along with the pose. mEarlier and mLatest are the two poses that
 * ShowBetweenSteps blends, and mShown is what the object was last given, so a difference from it
 * means that something else has moved the object.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_system.h"

namespace engine {
namespace {

constexpr float FASTEST_SPIN = 12.f;  // radians a second; debris is kicked hard, and would blur

}  // namespace

ENGINE_REGISTER(Rigidbody);

void Rigidbody::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, mass, drag, angularDrag, useGravity, isKinematic, detectCollisions, freeze);
}

void Rigidbody::SetKinematic(bool value) {
    if (std::exchange(isKinematic, value) == value) return;
    // The setters do nothing while it is kinematic, so an old velocity would otherwise come back
    // when it is released.
    mVelocity = mAngularVelocity = ZERO;
    if (IsRunning()) Reclassify();
}

void Rigidbody::SetDetectCollisions(bool value) {
    if (std::exchange(detectCollisions, value) != value && IsRunning()) Reclassify();
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!isKinematic) mVelocity = velocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (!isKinematic) mAngularVelocity = ClampLength(velocity * FreeAxes(), FASTEST_SPIN);
}

void Rigidbody::AddAngularImpulse(const Vector3& impulse) {
    const Quaternion rotation = Object().Rotation();
    // The inertia is given along the object's own axes, so the impulse is turned into its frame,
    // divided there and turned back.
    SetAngularVelocity(mAngularVelocity + rotation * (Inverse(rotation) * impulse / Inertia()));
}

// A pooled object comes back at rest.
void Rigidbody::OnDisable() {
    mVelocity = mAngularVelocity = ZERO;
    Reclassify();
}

void Rigidbody::Reclassify() {
    // With all three alike, nothing is blended from an old place or taken for a write.
    mEarlier = mLatest = mShown = ObjectPose();
    World::Get<PhysicsSystem>().SetSimulated(*this, IsSimulated());
    // This also marks their bodies stale, so that the solver gets their new kinds.
    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>()) collider->FindCarrier();
}

Collider* Rigidbody::Shape() const {
    if (!detectCollisions) return nullptr;
    for (const Ref<Collider>& collider : Object().GetComponents<Collider>()) {
        // The first that fits is the shape, so the order of the components matters.
        if (collider->IsRunning() && !collider->IsTrigger()) return collider.Get();
    }
    return nullptr;
}

Vector3 Rigidbody::FreeAxes() const {
    return freeze == FrozenRotation::None ? ONE : freeze == FrozenRotation::Tilt ? UP : ZERO;
}

// That of the box round its shape, which is what the solver would take for a capsule too.
Vector3 Rigidbody::Inertia() const {
    const Collider* shape = Shape();
    if (!shape) return Vector3(mass);
    const Solid solid = shape->WorldSolid();
    const Vector3 half = glm::max(solid.halfCore + solid.radius, Body::LEAST_SIZE);
    // Each axis takes the squares of the other two: half sizes 1, 2 and 3 with mass 3 give 13, 10
    // and 5.
    return (LengthSquared(half) - half * half) * (mass / 3.f);
}

void Rigidbody::AdoptWrites() {
    const Pose pose = ObjectPose();
    // Both poses jump, so that a teleport is not drawn as a glide. Position and rotation are
    // judged apart, so turning an object leaves its movement smooth.
    if (pose.position != mShown.position) mEarlier.position = mLatest.position = pose.position;
    if (pose.rotation != mShown.rotation) mEarlier.rotation = mLatest.rotation = pose.rotation;
}

void Rigidbody::Show(const Pose& pose) {
    Object().SetPosition(pose.position);
    Object().SetRotation(pose.rotation);
    // Read back, as the object may round what it is given, and the difference would look like a
    // write.
    mShown = ObjectPose();
}

void Rigidbody::ShowBetweenSteps(float fraction) {
    Show({Lerp(mEarlier.position, mLatest.position, fraction), Slerp(mEarlier.rotation, mLatest.rotation, fraction)});
}

void Rigidbody::BeginStep(const Vector3& gravity) {
    // A turn that the game makes inside a step is part of that step, and is shown as smoothly as the rest.
    const Quaternion before = mLatest.rotation;
    AdoptWrites();
    mEarlier = {mLatest.position, before};

    if (useGravity) mVelocity += gravity * Time::STEP;
    // Dividing slows it without ever reversing it, however strong the drag.
    mVelocity /= 1.f + drag * Time::STEP;
    mAngularVelocity /= 1.f + angularDrag * Time::STEP;
    if (const Collider* shape = Shape()) {
        Body& body = *shape->mBody;
        body.setMassProps(mass, ToSolver(Inertia()));
        body.updateInertiaTensor();
        body.setAngularFactor(ToSolver(FreeAxes()));
        body.setLinearVelocity(ToSolver(mVelocity));
        body.setAngularVelocity(ToSolver(mAngularVelocity));
    }
}

void Rigidbody::EndStep() {
    if (const Collider* shape = Shape()) {
        const Body& body = *shape->mBody;
        // The solver moves the shape's centre, not the object's origin. A centre 1 above the
        // origin that ends at (2, 1, 0) without a turn puts the object at (2, 0, 0).
        const Vector3 centerInObject = Inverse(mLatest.rotation) * (body.Shape().center - mLatest.position);
        mVelocity = FromSolver(body.getLinearVelocity());
        SetAngularVelocity(FromSolver(body.getAngularVelocity()));
        // Without spin the rotation stays exactly as it was, free of the solver's rounding.
        if (mAngularVelocity != ZERO) mLatest.rotation = FromSolver(body.getOrientation());
        mLatest.position = FromSolver(body.getCenterOfMassPosition()) - mLatest.rotation * centerInObject;
    } else {
        // With no shape there is no body for the solver to move, so the step is taken here.
        const float degrees = Length(mAngularVelocity) * Time::STEP * RADIANS_TO_DEGREES;
        mLatest.position += mVelocity * Time::STEP;
        mLatest.rotation = Normalized(AngleAxis(degrees, mAngularVelocity) * mLatest.rotation);
    }
    Show(mLatest);
}

}  // namespace engine
