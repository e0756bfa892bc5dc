#pragma once

#include <vector>

#include "engine/physics/body.h"

namespace engine {

// The rigid-body solver, and the tree of boxes through which queries find their candidates.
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

    // These visit every body that might be met, and some more, in no particular order.
    void ForBodiesIn(const Bounds& bounds, auto visit);
    void ForBodiesAlong(const Vector3& from, const Vector3& to, float radius, auto visit);

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
            return Body::Of(*first).kind.Meets(Body::Of(*second).kind);
        }
    };

    template <class Base, class Visit>
    struct Visitor : Base {
        explicit Visitor(Visit& visit) : visit(visit) {}
        bool process(const btBroadphaseProxy* proxy) override {
            visit(Body::Of(*proxy));
            return true;
        }
        Visit& visit;
    };

    static void Aim(btBroadphaseRayCallback& ray, const Vector3& travel);
    void Enter(Body& body);

    PairFilter mFilter;
    btDefaultCollisionConfiguration mConfiguration;
    btCollisionDispatcher mDispatcher{&mConfiguration};
    btDbvtBroadphase mTree;
    btSequentialImpulseConstraintSolver mConstraints;
    btDiscreteDynamicsWorld mWorld{&mDispatcher, &mTree, &mConstraints, &mConfiguration};
};

void Solver::ForBodiesIn(const Bounds& bounds, auto visit) {
    Visitor<btBroadphaseAabbCallback, decltype(visit)> visitor(visit);
    mTree.aabbTest(ToSolver(bounds.min), ToSolver(bounds.max), visitor);
}

void Solver::ForBodiesAlong(const Vector3& from, const Vector3& to, float radius, auto visit) {
    Visitor<btBroadphaseRayCallback, decltype(visit)> visitor(visit);
    Aim(visitor, to - from);
    mTree.rayTest(ToSolver(from), ToSolver(to), visitor, ToSolver(Vector3(-radius)), ToSolver(Vector3(radius)));
}

}  // namespace engine
