#pragma once

#include "match/effects/lines/line_effect.h"

namespace Zorvan3D {

// An aiming laser: its object's line runs straight ahead to the first thing in the way. It starts switched off.
class Zorvan3D_LineRendererForwardRaycast : public LineEffect {
public:
    static constexpr float MAX_DISTANCE_FOR_RAYCAST = 1000.f;

    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _layerMaskForRayCastHit); }

    // The colour changes, and the callback runs, shortly before the aim is over.
    void Setup(engine::Ref<engine::SceneObject> origin, engine::Color startColor, engine::Color endColor,
               float aimSeconds, engine::Callback<> onColorChanged);
    void SetActiveForLineRenderer(bool isActive);

private:
    void OnCreate() override { Line().SetEnabled(false); }
    void OnAfterFrame() override;
    void Cast();

    engine::LayerMask _layerMaskForRayCastHit;

    engine::Ref<engine::SceneObject> mTfmPosToShootRayCast;  // its own object, when empty
};

}  // namespace Zorvan3D
