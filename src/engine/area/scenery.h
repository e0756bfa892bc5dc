#pragma once

#include <optional>
#include <vector>

#include "engine/area/area_theme.h"
#include "engine/area/floor_plan.h"
#include "engine/render/draw_list.h"
#include "engine/render/ground_shadow.h"

namespace engine {

// All that is seen of an area and never moves, merged into a few meshes. They are strips across the area, so that
// those off the screen are not drawn.
class Scenery {
public:
    Scenery(const FloorPlan& plan, const AreaTheme& theme);

    void Draw(DrawList& list) const;

private:
    struct Strip {
        Mesh ground;
        Mesh ornaments;
    };

    std::vector<Strip> mStrips;
    Mesh mHorizon;
    std::optional<GroundShadow> mShadow;  // one for all strips, or it would be doubled where they meet
};

}  // namespace engine
