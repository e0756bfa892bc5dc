#pragma once

#include <map>

#include "engine/physics/body_index.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solver.h"
#include "engine/scene/world.h"

namespace engine {

// Keeps the solver in line with the scene, steps it, and reports the contacts. A collider that changes is only
// marked, and is put right before the next query or step, so a query costs nothing for what has not moved.
class PhysicsSystem : public System {
public:
    PhysicsSystem();

    Body& AddBody(Collider& collider);
    void RemoveBody(Body& body);
    void MarkStale(Body& body);
    void SetSimulated(Rigidbody& rigidbody, bool isSimulated);

    // With every collider where it is now.
    BodyIndex& FreshIndex();

    void Update() override;
    void ShowBodies(float stepFraction);

private:
    struct Contact {
        Ref<Collider> first;
        Ref<Collider> second;
        bool isTrigger = false;
    };
    using Contacts = std::map<std::pair<std::uint64_t, std::uint64_t>, Contact>;  // by the bodies' serials

    BodyKind KindOf(const Collider& collider) const;
    void ReportContacts();
    template <class Listener>
    static void Tell(const Contact& contact, void (Listener::*callback)(Collider&));

    Ref<PhysicsSettings> mSettings;
    std::map<std::uint64_t, Body> mBodies;  // by serial
    Solver mSolver;
    BodyIndex mIndex;
    std::uint64_t mLastSerial = 0;
    std::vector<Body*> mStale;
    std::vector<Rigidbody*> mSimulated;
    Contacts mContacts;
};

}  // namespace engine
