#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace engine {

// A joint in its rest pose, in which no bone is turned.
struct Bone {
    std::string name;
    Vector3 at;  // in the model's space
    int parent = 0;
};

// The bones of a model, parents first. Bone 0 has no name and stands for the model's own object.
class Skeleton {
public:
    void Read(const Node& node, Reader& reader);

    const std::vector<Bone>& Bones() const { return mBones; }
    std::optional<int> Find(std::string_view name) const;
    // "HandL" for "HandR" and the other way round; a bone with no twin is its own.
    int MirrorOf(int bone) const;

private:
    std::vector<Bone> mBones{1};
};

}  // namespace engine
