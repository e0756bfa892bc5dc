#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline Utils {

// A short pop of scale and position, away from a state of rest and back.
class Zorvan3D_ObjectAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Takes the present local position and scale as the state of rest. It must come before the first pop.
    void SetValueChangeAnimation();
    void PlayAnimation();

private:
    bool _isUsingTranslateObject = false;
    engine::Vector3 _startPosition;  // these two are the far points
    bool _isUsingScaleObject = false;
    engine::Vector3 _startScale;
    float _animationDurations = 0.2f;

    engine::Vector3 mEndPosition;
    engine::Vector3 mEndScale;
};

}  // namespace Zorvan3D::inline Utils
