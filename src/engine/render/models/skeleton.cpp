/*
 * Builds the list of bones from a map, adding the twin of a mirrored bone straight after it.
 * Parents are looked up among the bones already read, which keeps every parent's index below its
 * child's.
 */
#include "engine/render/models/skeleton.h"

#include <algorithm>

#include "engine/render/mesh.h"

namespace engine {
namespace {

struct AuthoredBone {
    void Describe(Fields& fields) { ENGINE_FIELDS(fields, parent, at, mirror); }

    std::string parent;
    Vector3 at;
    bool mirror = false;
};

// A name ending in neither letter comes back unchanged, which Read takes as the sign that it
// cannot be mirrored.
std::string TwinName(std::string name) {
    if (name.ends_with('R') || name.ends_with('L')) name.back() = name.back() == 'R' ? 'L' : 'R';
    return name;
}

}  // namespace

void Skeleton::Read(const Node& node, Reader& reader) {
    if (!node.IsMap() && !node.IsNull()) return reader.Expected(node, "a map of bones by name");
    for (const auto& [name, value] : node.Entries()) {
        AuthoredBone authored;
        reader.Read(authored, value);
        // A bone without a parent looks up the empty name and so finds bone 0.
        const std::optional<int> parent = Find(authored.parent);
        if (!parent) reader.Error(value, "no bone '" + authored.parent + "' comes before '" + name + "'");
        mBones.push_back({name, authored.at, parent.value_or(0)});

        if (!authored.mirror) continue;
        if (TwinName(name) == name) reader.Error(value, "the name of a mirrored bone ends in R or L");
        // HandR under ArmR gives HandL under ArmL, but the twin of an ArmR under Spine stays under
        // Spine.
        mBones.push_back({TwinName(name), WithX(authored.at, -authored.at.x), MirrorOf(parent.value_or(0))});
    }
    // Bone 0 takes one of the places, hence the limit one lower in the message.
    if (mBones.size() > Mesh::MAX_BONES) {
        reader.Error(node, "a model has at most " + std::to_string(Mesh::MAX_BONES - 1) + " bones");
    }
}

std::optional<int> Skeleton::Find(std::string_view name) const {
    const auto found = std::ranges::find(mBones, name, &Bone::name);
    if (found == mBones.end()) return std::nullopt;
    return static_cast<int>(found - mBones.begin());
}

int Skeleton::MirrorOf(int bone) const {
    return Find(TwinName(mBones[bone].name)).value_or(bone);
}

}  // namespace engine
