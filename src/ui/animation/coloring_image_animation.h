#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// Turns the image on its object to another colour.
class Zorvan3D_ColoringImageAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Fade();

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    bool _isUsedForOnEnable = false;  // at each activation, not only at the first frame
    bool _isSkipedTimeScale = false;
    engine::Color _targetColor;
    float _animationDurations = 0.35f;
};

}  // namespace Zorvan3D::inline UI
