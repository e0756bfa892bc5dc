#pragma once

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline Utils {

// Scales, turns and moves a piece of decor by looping curves, each of which runs from 0 to 1 in its channel's cycle.
// A channel whose cycle has no duration stays still.
class Zorvan3D_DynamicAnimationDecorObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void OnScaleAnimation();
    void OnRotateAnimation();
    void OnMoveAnimation();

    bool _isScaling = false;
    float _durationTimeScale = 0.f;
    engine::Curve _animationCurveScale;

    bool _isMoving = false;
    float _durationTimeMove = 0.f;
    float _rateMove = 0.f;
    engine::Curve _animationCurveMoveXDirection;
    engine::Curve _animationCurveMoveYDirection;
    engine::Curve _animationCurveMoveZDirection;

    bool _isRotating = false;
    float _durationTimeRotate = 0.f;
    float _rateRotate = 0.f;  // degrees a frame, at 60 frames a second
    engine::Curve _animationCurveRotateXDirection;
    engine::Curve _animationCurveRotateYDirection;
    engine::Curve _animationCurveRotateZDirection;

    engine::Vector3 mStartScale;
    engine::Vector3 mStartPosition;
    float mCountTimeScale = 0.f;
    float mCountTimeMove = 0.f;
    float mCountTimeRotate = 0.f;
};

}  // namespace Zorvan3D::inline Utils
