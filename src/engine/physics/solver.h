#pragma once

#include <vector>

#include "engine/physics/body.h"

namespace engine {

// The rigid-body solver: it moves the dynamic bodies, and finds what touches.
class Solver {
public:
    struct Touch {
        Body* first;  // the one with the lower serial
        Body* second;
    };

    Solver();

    // Puts a body where its collider is, entering it when it is new.
    void Update(Body& body, const Solid& solid, const BodyKind& kind);
    void Remove(Body& body);

    void Step(float seconds);
    // The pairs that touched in the last step.
    std::vector<Touch> Touches();

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
            return Body::Of(*first).kind.Meets(Body::Of(*second).kind);
        }
    };

    static btDefaultCollisionConstructionInfo Pools();
    void Enter(Body& body);

    PairFilter mFilter;
    btDefaultCollisionConfiguration mConfiguration{Pools()};
    btCollisionDispatcher mDispatcher{&mConfiguration};
    btDbvtBroadphase mTree;
    btSequentialImpulseConstraintSolver mConstraints;
    btDiscreteDynamicsWorld mWorld{&mDispatcher, &mTree, &mConstraints, &mConfiguration};
};

}  // namespace engine
