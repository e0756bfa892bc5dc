#pragma once

#include "engine/render/material.h"
#include "match/effects/lines/line_effect.h"

namespace Zorvan3D::inline Entity {

// The ring on the ground that shows the hero's range. It eases to each new radius, and turns so that its dashes creep
// at the same pace whatever its size. It is drawn in its object's x-y plane.
class Zorvan3D_DrawCircleWithLineRenderer : public LineEffect {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(engine::Ref<engine::SceneObject> followTarget, float radius, float scaleTime, bool isUsingLerp,
               engine::Color startColor, engine::Color endColor);

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void EaseRadius();
    void Follow();
    void DrawCircle();

    engine::Curve _animationCurve;  // from the share of the time to the share of the change
    engine::Ref<engine::Material> _lineMaterial;
    float _currentRadius = 2.f;
    float _lineWidth = 0.35f;
    float _ratioBetweenWidthAndHeight = 0.42f;  // dashes to a world unit
    engine::Vector3 _ratationSpeed;             // degrees in a sixtieth of a second, at the standard radius

    engine::Ref<engine::SceneObject> mFollowTarget;
    std::unique_ptr<engine::Material> mMaterial;
    bool mIsUsingLerp = false;
    float mOldRadius = 0.f;
    float mNewRadius = 0.f;
    float mCountTimeScale = 0.f;
    float mScaleTime = 0.5f;
};

}  // namespace Zorvan3D::inline Entity
