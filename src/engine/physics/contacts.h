#pragma once

#include "engine/physics/collider.h"

// Mix one of these into a component to hear of the contacts of the colliders on its object, or of those that a
// Rigidbody on its object carries. They arrive after the physics step, on both sides, and in disabled components too.
// Two colliders meet only if their layers do, and if a Rigidbody, kinematic or not, carries at least one of them.
namespace engine {

class TriggerListener {
public:
    // Once for each entry, also when the trigger is switched on round something that stands still.
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerListener() = default;
};

// One of the two has to be moved by physics.
class CollisionListener {
public:
    virtual void OnCollisionEnter(Collider& other) = 0;
    // Not when the other was destroyed.
    virtual void OnCollisionExit(Collider& /*other*/) {}

protected:
    ~CollisionListener() = default;
};

}  // namespace engine
