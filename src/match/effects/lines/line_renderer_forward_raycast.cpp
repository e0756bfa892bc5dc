/*
 * Casts a ray ahead from the origin and draws the line to where it ends, after every frame while
 * the line is enabled. Setup starts only the timing of the colours; the line is switched on
 * separately.
 */
#include "match/effects/lines/line_renderer_forward_raycast.h"

#include "engine/physics/queries.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_LineRendererForwardRaycast);

void Zorvan3D_LineRendererForwardRaycast::Setup(engine::Ref<engine::SceneObject> origin, engine::Color startColor,
                                                engine::Color endColor, float aimSeconds,
                                                engine::Callback<> onColorChanged) {
    mTfmPosToShootRayCast = origin;
    StartRoutine(ChangeColorOfAimLine(startColor, endColor, aimSeconds, onColorChanged));
}

void Zorvan3D_LineRendererForwardRaycast::SetActiveForLineRenderer(bool isActive) {
    Line().SetEnabled(isActive);
    // No casts are made while the line is off, so its old points are replaced at once.
    if (isActive) Cast();
}

void Zorvan3D_LineRendererForwardRaycast::OnAfterFrame() {
    if (Line().IsEnabled()) Cast();
}

void Zorvan3D_LineRendererForwardRaycast::Cast() {
    const engine::SceneObject& origin = mTfmPosToShootRayCast ? *mTfmPosToShootRayCast : Object();
    const engine::Vector3 start = origin.Position();
    const auto hit = engine::Raycast(start, origin.Forward(), MAX_DISTANCE_FOR_RAYCAST, _layerMaskForRayCastHit);
    // With no hit on the masked layers, the line runs its full 1000 units.
    Line().SetPoints({start, hit ? hit->point : start + origin.Forward() * MAX_DISTANCE_FOR_RAYCAST});
}

}  // namespace Zorvan3D
