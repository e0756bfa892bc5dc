#include "engine/physics/solver.h"

namespace engine {
namespace {

constexpr float BOX_LEAD = 0.5f;  // of a body's half size

bool AreTouching(const btPersistentManifold& contacts, bool needsOverlap) {
    for (int index = 0; index < contacts.getNumContacts(); ++index) {
        if (!needsOverlap || contacts.getContactPoint(index).getDistance() <= 0.f) return true;
    }
    return false;
}

}  // namespace

// The pools are written through when they are made, so all of them stays resident. The usual sizes hold thousands of
// touching pairs, where even a crowd of 800 gunmen makes some fifty; a pair past the pool is allocated by itself.
btDefaultCollisionConstructionInfo Solver::Pools() {
    constexpr int POOLED = 256;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = POOLED;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = POOLED;
    return pools;
}

Solver::Solver() {
    mWorld.getPairCache()->setOverlapFilterCallback(&mFilter);
    // Each rigid body adds gravity to its own velocity, as it must also do while it has no collider.
    mWorld.setGravity({0.f, 0.f, 0.f});
    mWorld.setForceUpdateAllAabbs(false);
    // Otherwise the order of contacts, and so the result, depends on addresses in memory.
    mWorld.getDispatchInfo().m_deterministicOverlappingPairs = true;
    // A moving body's box reaches ahead of it, so that a walker is filed anew, and its neighbours sought, only every
    // few steps, and not on every one.
    mTree.setVelocityPrediction(BOX_LEAD);
}

void Solver::Update(Body& body, const Solid& solid, const BodyKind& kind) {
    if (body.Place(solid) || kind != body.kind) Remove(body);
    body.kind = kind;
    if (body.isInWorld()) {
        mWorld.updateSingleAabb(&body);
    } else {
        Enter(body);
    }
}

void Solver::Enter(Body& body) {
    body.setMassProps(body.kind.isDynamic ? 1.f : 0.f, {0.f, 0.f, 0.f});
    body.updateInertiaTensor();
    body.setLinearVelocity({0.f, 0.f, 0.f});
    body.setAngularVelocity({0.f, 0.f, 0.f});
    body.setCollisionFlags((body.kind.isDynamic ? 0 : btCollisionObject::CF_STATIC_OBJECT) |
                           (body.kind.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    mWorld.addRigidBody(&body);
    // Two sleepers are never tested against each other.
    body.forceActivationState(body.kind.isDynamic || body.kind.isTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void Solver::Remove(Body& body) {
    if (body.isInWorld()) mWorld.removeRigidBody(&body);
}

void Solver::Step(float seconds) {
    mWorld.stepSimulation(seconds, 0);
}

std::vector<Solver::Touch> Solver::Touches() {
    std::vector<Touch> touches;
    for (int index = 0; index < mDispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& contacts = *mDispatcher.getManifoldByIndexInternal(index);
        Body* first = &Body::Of(*contacts.getBody0()->getBroadphaseHandle());
        Body* second = &Body::Of(*contacts.getBody1()->getBroadphaseHandle());
        if (!AreTouching(contacts, first->kind.isTrigger || second->kind.isTrigger)) continue;
        touches.push_back(first->serial < second->serial ? Touch{first, second} : Touch{second, first});
    }
    return touches;
}

}  // namespace engine
