#pragma once

#include "engine/scene/component.h"

namespace engine {

// A small world of its own for what a CameraImage shows: its `stage` holds the camera and the `anchor` that models
// stand on. When the preview is created the stage leaves the interface for a place far from every other preview, so
// that no preview's camera sees another's models, and a popup that grows or slides leaves its model as it is. The
// stage shows while the preview does, and is destroyed with it.
class ModelPreview : public Component {
public:
    // Stages stand this far apart, beyond the far plane of each other's cameras.
    static constexpr float SPACING = 4000.f;

    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, stage, anchor, layer); }
    void Check(const Report& report) const override;

    // A copy of `original` on the anchor, at its local origin, with its active parts on the preview's layer. The
    // caller destroys it; models shown before stay.
    Ref<SceneObject> Show(Ref<SceneObject> original) const;
    Ref<SceneObject> Anchor() const { return anchor; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<SceneObject> stage;
    Ref<SceneObject> anchor;
    Layer layer;
};

}  // namespace engine
