/*
 * Turns a Solid, a core box widened by a radius, into the solver's shape and pose, and settles
 * which pairs of bodies may meet.
 */
#include "engine/physics/body.h"

namespace engine {
namespace {

constexpr float SIZE_TOLERANCE = 1e-3f;  // a turning object's scale wavers in its last digits

std::unique_ptr<btCollisionShape> MakeShape(const Solid& solid) {
    const Vector3& core = solid.halfCore;
    // Without a radius it is a box. With one, the first core extent above zero picks the capsule's
    // axis, and a core of no size gives a ball.
    if (solid.radius == 0.f) return std::make_unique<btBoxShape>(ToSolver(glm::max(core, Body::LEAST_SIZE)));
    if (core.x > 0.f) return std::make_unique<btCapsuleShapeX>(solid.radius, 2.f * core.x);
    if (core.y > 0.f) return std::make_unique<btCapsuleShape>(solid.radius, 2.f * core.y);
    if (core.z > 0.f) return std::make_unique<btCapsuleShapeZ>(solid.radius, 2.f * core.z);
    return std::make_unique<btSphereShape>(solid.radius);
}

}  // namespace

bool BodyKind::Meets(const BodyKind& other) const {
    // This also rules out two colliders that no body carries.
    if (carrier == other.carrier || !meets.Has(other.layer) || !other.meets.Has(layer)) return false;
    // Two bodies that are neither triggers nor dynamic have nothing to report or push apart.
    return isTrigger || other.isTrigger || isDynamic || other.isDynamic;
}

Body::Body(Collider& collider, std::uint64_t serial)
    : btRigidBody(0.f, nullptr, nullptr), collider(collider), serial(serial) {}

bool Body::Place(const Solid& solid) {
    const bool resized =
        !mShape || Distance(solid.halfCore, mSolid.halfCore) + std::abs(solid.radius - mSolid.radius) > SIZE_TOLERANCE;
    mSolid = solid;
    if (resized) {
        mShape = MakeShape(solid);
        // The body holds a bare pointer, so it needs the new shape once the old one is freed.
        setCollisionShape(mShape.get());
    }
    setCenterOfMassTransform(btTransform(ToSolver(solid.rotation), ToSolver(solid.center)));
    return resized;
}

}  // namespace engine
