#include "engine/physics/body_index.h"

#include <utility>

namespace engine {
namespace {

constexpr float SLACK = 2.f;  // how far a body moves before it has to be filed again

}  // namespace

void BodyIndex::Update(Body& body) {
    btDbvt& tree = mTrees[body.kind.layer.index];
    btDbvtVolume volume = VolumeOf(body.Shape().Enclosure());
    if (body.tree == &tree) {
        tree.update(body.leaf, volume, SLACK);
    } else {
        Remove(body);
        body.tree = &tree;
        body.leaf = tree.insert(volume, &body);
    }
}

void BodyIndex::Remove(Body& body) {
    if (body.tree) std::exchange(body.tree, nullptr)->remove(body.leaf);
}

}  // namespace engine
