#pragma once

#include "engine/scene/component.h"

namespace engine {

class AreaTheme;

// A place to fight in, written as a picture of its floor (docs/areas.md). As its scene is built it adds the scenery,
// bodies, links and placed objects that the picture calls for, and as it starts it fits the scene's camera confiner to
// itself. Its object stays at the origin.
class Area : public Component {
public:
    void Describe(Fields& fields) override;
    int Priority() const override { return ENGINE_PRIORITY; }

    // The line of the picture that holds a point of the floor, for a message about what stands there.
    Origin LineOf(const Vector3& point) const;

private:
    void OnBuild(ObjectBuilder& builder, const Node& node) override;
    void OnCreate() override;
    void SetOnEveryone(ObjectBuilder& builder, const std::string& name, const Node& value);

    Ref<AreaTheme> theme;
    Node legend;
    Node everyone;  // fields to set on each placed object that has them
    Node map;
    // How far inside the picture's edges the point that the camera looks at is kept. At the sides, less than half the
    // screen's width at the near end, which is drawn wider than the screen: a hero by a near corner stays in sight.
    float cameraSide = 50.f;
    float cameraNear = 55.f;
    float cameraFar = 70.f;
};

}  // namespace engine
