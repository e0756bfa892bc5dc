#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// How a button answers a press. The ratios are multiples of its scale and its opacity at rest.
class Zorvan3D_AnimationUIConfiguration : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    float AnimationDurations() const { return _animationDurations; }
    bool IsUseScaleAnimation() const { return _isUseScaleAnimation; }
    engine::Vector3 ScaleRatio() const { return _scaleRatio; }
    bool IsUseFadeAnimation() const { return _isUseFadeAnimation; }
    float FadeRatio() const { return _fadeRatio; }
    bool IsUseMovementAnimation() const { return _isUseMovementAnimation; }
    engine::Vector2 TargetAnchorPosition() const { return _targetAnchorPosition; }

private:
    float _animationDurations = 0.2f;  // seconds, each way
    bool _isUseScaleAnimation = true;
    engine::Vector3 _scaleRatio = {0.8f, 0.8f, 0.8f};
    bool _isUseFadeAnimation = true;
    float _fadeRatio = 0.5f;
    bool _isUseMovementAnimation = false;
    engine::Vector2 _targetAnchorPosition;
};

}  // namespace Zorvan3D::inline Configuration
