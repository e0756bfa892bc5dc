/*
 * Works out each collider's solid in the world and keeps its body in step with it. Enabling adds a
 * body to the physics system, and later changes only mark it stale, to be placed by FreshIndex.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics_system.h"

namespace engine {

ENGINE_REGISTER(BoxCollider);
ENGINE_REGISTER(SphereCollider);
ENGINE_REGISTER(CapsuleCollider);

Solid Collider::WorldSolid() const {
    Solid solid = Scaled(glm::abs(Object().WorldScale()));
    solid.center = Object().ToWorldPoint(center);
    solid.rotation = Object().Rotation();
    return solid;
}

void Collider::OnEnable() {
    WatchMoves();
    mBody = &World::Get<PhysicsSystem>().AddBody(*this);
    // This also marks the new body stale, which is what gets it placed and filed.
    FindCarrier();
}

void Collider::OnDisable() {
    World::Get<PhysicsSystem>().RemoveBody(*std::exchange(mBody, nullptr));
}

void Collider::OnMoved() {
    if (mBody) World::Get<PhysicsSystem>().MarkStale(*mBody);
}

void Collider::FindCarrier() {
    mCarrier = Object().GetComponentInParent<Rigidbody>();
    OnMoved();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    ENGINE_FIELDS(fields, size);
}

Solid BoxCollider::Scaled(const Vector3& scale) const {
    return {.halfCore = glm::abs(size) * scale / 2.f};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    ENGINE_FIELDS(fields, radius);
}

Solid SphereCollider::Scaled(const Vector3& scale) const {
    // A ball cannot stretch into an egg, so the largest scale wins.
    return {.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    ENGINE_FIELDS(fields, radius, height, axis);
}

Solid CapsuleCollider::Scaled(const Vector3& scale) const {
    const int along = static_cast<int>(axis);
    Solid solid{.radius = std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3])};
    // Half the height less a round end: height 2 and radius 0.5 leave 0.5. One shorter than it is
    // wide becomes a ball.
    solid.halfCore[along] = std::max(0.f, height * scale[along] / 2.f - solid.radius);
    return solid;
}

}  // namespace engine
