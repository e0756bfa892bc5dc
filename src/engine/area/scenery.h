#pragma once

#include <optional>
#include <vector>

#include "engine/area/area_theme.h"
#include "engine/area/floor_plan.h"
#include "engine/render/drawable.h"
#include "engine/render/ground_shadow.h"

namespace engine {

// All that is seen of an area and never moves. It is merged, when first drawn, into a few strips across the area, so
// that those off the screen can be left out.
class Scenery : public Drawable {
public:
    void Show(FloorPlan plan, Ref<AreaTheme> theme);
    void Draw(DrawList& list) const override;

    // The area's picture, on the floor.
    Bounds Extent() const { return mPlan.Extent(); }

private:
    struct Strip {
        Mesh ground;
        Mesh ornaments;
    };

    struct Meshes {
        Meshes(const FloorPlan& plan, const AreaTheme& theme);

        std::vector<Strip> strips;
        Mesh horizon;
        std::optional<GroundShadow> shadow;  // one for all strips, or it would be doubled where they meet
    };

    void OnCopy(const Component& original, const CopyMap&) override;

    FloorPlan mPlan;
    Ref<AreaTheme> mTheme;
    mutable std::optional<Meshes> mMeshes;
};

}  // namespace engine
