#pragma once

#include <optional>
#include <vector>

#include "engine/area/decorator.h"
#include "engine/render/drawable.h"
#include "engine/render/ground_shadow.h"

namespace engine {

// All that is seen of an area and never moves. It is cut into patches, each merged into one mesh when it first comes
// into view, and it is made to be seen from above and from the near side only.
class Scenery : public Drawable {
public:
    void Show(FloorPlan plan, Ref<AreaTheme> theme);
    void Draw(DrawList& list) const override;

    // The area's picture, on the floor.
    Bounds Extent() const { return mPlan.Extent(); }

private:
    struct Patch {
        Vector2Int firstCell;
        Vector2Int endCell;
        std::vector<Ornament> ornaments;
        Bounds bounds;
        std::optional<Mesh> mesh;
    };

    void OnCopy(const Component& original, const CopyMap&) override;
    void LayOut() const;
    Mesh Merge(const Patch& patch) const;

    FloorPlan mPlan;
    Ref<AreaTheme> mTheme;

    // Made when first drawn.
    mutable std::vector<Patch> mPatches;
    mutable Mesh mHorizon;
    mutable std::optional<GroundShadow> mShadow;
};

}  // namespace engine
