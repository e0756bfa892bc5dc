#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// What a pass drew into its texture, kept so that the same picture is not drawn again: a preview whose model stands
// still costs nothing, and one that turns or plays a clip is drawn every frame, as before.
class PassMemory {
public:
    // False for a pass that reads a camera's texture, since that may have changed behind the same revision.
    bool Shows(const Pass& pass) const;
    void Remember(const Pass& pass);

private:
    // A mesh's or texture's revision, with its identity: an address alone may be reused.
    struct Version {
        std::weak_ptr<const void> original;
        std::uint64_t number = 0;

        bool operator==(const Version& other) const;
    };

    static bool AddVersions(const DrawList& list, std::vector<Version>& versions);

    bool mIsKnown = false;
    View mView;
    Lighting mLighting;
    std::optional<Color> mBackground;
    std::vector<DrawList::Item> mItems;
    std::vector<Matrix> mPoses;
    std::vector<FlatVertex> mVertices;
    std::vector<std::uint32_t> mIndices;
    std::vector<Version> mVersions;
};

}  // namespace engine
