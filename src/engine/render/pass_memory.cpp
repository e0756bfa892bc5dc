/*
 * Tells whether a pass would repeat the picture last remembered. It compares copies of the pass's
 * own data, then the revisions of the meshes and textures that its items point to, whose contents
 * can change while the items stay equal.
 */
#include "engine/render/pass_memory.h"

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Of a camera's texture the revision tells nothing, since the GPU draws it.
bool IsFixed(const Texture* texture) {
    return !texture || texture->PixelFormat() != Texture::Format::Target;
}

}  // namespace

bool PassMemory::Version::operator==(const Version& other) const {
    const std::owner_less<> before;
    // Equal means that neither owner sorts before the other. This works even for expired pointers,
    // whose control blocks the weak pointers keep from being reused.
    return number == other.number && !before(original, other.original) && !before(other.original, original);
}

bool PassMemory::Shows(const Pass& pass) const {
    const DrawList& list = pass.list;
    if (!mIsKnown || list.CurrentView() != mView || pass.lighting != mLighting || pass.background != mBackground ||
        list.Items() != mItems || list.Poses() != mPoses || list.FlatVertices() != mVertices ||
        list.FlatIndices() != mIndices) {
        return false;
    }
    std::vector<Version> versions;
    return AddVersions(list, versions) && versions == mVersions;
}

void PassMemory::Remember(const Pass& pass) {
    const DrawList& list = pass.list;
    mVersions.clear();
    // A camera's texture ends the gathering early and leaves this false, so Shows refuses whatever
    // else was copied.
    mIsKnown = AddVersions(list, mVersions);
    mView = list.CurrentView();
    mLighting = pass.lighting;
    mBackground = pass.background;
    mItems = list.Items();
    mPoses = list.Poses();
    mVertices = list.FlatVertices();
    mIndices = list.FlatIndices();
}

bool PassMemory::AddVersions(const DrawList& list, std::vector<Version>& versions) {
    // Versions follow the order of the items, so equal lists can be compared entry by entry.
    const auto add = [&](const Revision& revision) { versions.push_back({revision.Lifetime(), revision.Number()}); };
    for (const DrawList::Item& item : list.Items()) {
        const Texture* textures[] = {item.mesh.look.texture, item.paint.texture};
        for (const Texture* texture : textures) {
            if (!IsFixed(texture)) return false;
            if (texture) add(texture->Changes());
        }
        if (item.mesh.mesh) add(item.mesh.mesh->Changes());
    }
    return true;
}

}  // namespace engine
