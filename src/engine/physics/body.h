#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "engine/physics/solid.h"
#include "engine/scene/layer.h"

namespace engine {

class Collider;
class Rigidbody;

inline btVector3 ToSolver(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}
inline btQuaternion ToSolver(const Quaternion& turn) {
    return {turn.x, turn.y, turn.z, turn.w};
}
inline Vector3 FromSolver(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Quaternion FromSolver(const btQuaternion& turn) {
    return {turn.w(), turn.x(), turn.y(), turn.z()};
}

// What decides whom a body meets. The solver looks only when a body enters it, so a change means entering again.
struct BodyKind {
    Layer layer;
    LayerMask meets;
    const Rigidbody* carrier = nullptr;  // on the collider's object or above it; only ever compared
    bool isTrigger = false;
    bool isDynamic = false;

    bool Meets(const BodyKind& other) const;
    bool operator==(const BodyKind&) const = default;
};

// An enabled collider as the solver holds it.
class Body : public btRigidBody {
public:
    static constexpr float LEAST_SIZE = 0.05f;  // the solver needs some volume, and a scale may be zero

    Body(Collider& collider, std::uint64_t serial);

    static Body& Of(const btBroadphaseProxy& proxy) { return *static_cast<Body*>(proxy.m_clientObject); }

    const Solid& Shape() const { return mSolid; }
    // True when the size is another, so that the contacts found so far are void.
    bool Place(const Solid& solid);

    Collider& collider;
    const std::uint64_t serial;  // the order in which colliders were enabled
    BodyKind kind;
    bool isStale = false;    // its collider has changed since it was placed
    btDbvt* tree = nullptr;  // where the index has filed it
    btDbvtNode* leaf = nullptr;

private:
    Solid mSolid;
    std::unique_ptr<btCollisionShape> mShape;
};

}  // namespace engine
