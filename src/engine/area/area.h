#pragma once

#include <memory>

#include "engine/area/floor_plan.h"
#include "engine/render/drawable.h"

namespace engine {

class AreaTheme;
class Scenery;

// A place to fight in, written as a picture of its floor (docs/areas.md). As its scene is built it adds the bodies,
// links and placed objects that the picture calls for; the scenery is made when it is first drawn. It also fits the
// scene's camera confiner to itself. It stands at the origin, whatever its object's pose.
class Area : public Drawable {
public:
    Area();
    ~Area() override;

    void Describe(Fields& fields) override;
    int Priority() const override { return ENGINE_PRIORITY; }
    void Draw(DrawList& list) const override;

    // The picture's rectangle on the floor.
    Bounds Extent() const { return mPlan.Extent(); }

private:
    void OnBuild(ObjectBuilder& builder, const Node& node) override;
    void OnCreate() override;

    Ref<AreaTheme> theme;
    Node legend;
    Node map;
    // How far inside the picture's edges the point that the camera looks at is kept.
    float cameraSide = 58.f;
    float cameraNear = 55.f;
    float cameraFar = 70.f;

    FloorPlan mPlan;  // tiles only
    mutable std::unique_ptr<Scenery> mScenery;
};

}  // namespace engine
