#pragma once

#include <array>
#include <bit>
#include <vector>

#include "engine/physics/body.h"

namespace engine {

// Where queries find their candidates: a tree of boxes for each layer, so that a look at the walls never wades
// through the crowd.
class BodyIndex {
public:
    // Files a body under its present shape and layer.
    void Update(Body& body);
    void Remove(Body& body);

    // These visit every body that might be met, and some more, in no particular order.
    void ForBodiesIn(const Bounds& bounds, LayerMask layers, auto visit);
    void ForBodiesAlong(const Vector3& from, const Vector3& to, float radius, LayerMask layers, auto visit);

private:
    template <class Visit>
    struct Visitor : btDbvt::ICollide {
        explicit Visitor(Visit& visit) : visit(visit) {}
        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<const Body*>(leaf->data)); }

        Visit& visit;
    };

    static btDbvtVolume VolumeOf(const Bounds& bounds) {
        return btDbvtVolume::FromMM(ToSolver(bounds.min), ToSolver(bounds.max));
    }
    void ForTrees(LayerMask layers, auto visit) {
        for (std::uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) visit(mTrees[std::countr_zero(bits)]);
    }

    std::array<btDbvt, Layer::COUNT> mTrees;
    btAlignedObjectArray<const btDbvtNode*> mStack;
    std::vector<const btDbvtNode*> mNodes;
};

void BodyIndex::ForBodiesIn(const Bounds& bounds, LayerMask layers, auto visit) {
    const btDbvtVolume volume = VolumeOf(bounds);
    ForTrees(layers, [&](btDbvt& tree) {
        if (!tree.m_root) return;
        mNodes.assign(1, tree.m_root);
        while (!mNodes.empty()) {
            const btDbvtNode* node = mNodes.back();
            mNodes.pop_back();
            if (!Intersect(node->volume, volume)) continue;
            if (node->isleaf()) {
                visit(*static_cast<const Body*>(node->data));
            } else {
                mNodes.push_back(node->childs[0]);
                mNodes.push_back(node->childs[1]);
            }
        }
    });
}

void BodyIndex::ForBodiesAlong(const Vector3& from, const Vector3& to, float radius, LayerMask layers, auto visit) {
    const Vector3 travel = to - from;
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = travel[axis] == 0.f ? BT_LARGE_FLOAT : 1.f / travel[axis];
        signs[axis] = travel[axis] < 0.f;
    }
    // A little wider, or a ray that lies in the plane of a box's face would slip by.
    const btVector3 reach = ToSolver(Vector3(radius + Body::LEAST_SIZE));
    Visitor visitor(visit);
    ForTrees(layers, [&](btDbvt& tree) {
        tree.rayTestInternal(tree.m_root, ToSolver(from), ToSolver(to), inverse, signs, 1.f, -reach, reach, mStack,
                             visitor);
    });
}

}  // namespace engine
