#pragma once

#include "ui/animation/press_feedback.h"

namespace Zorvan3D::inline UI {

// Press feedback from one pose at rest, which it learns once any pop-in around it has settled. Until then it ignores
// the finger. A scroll view's drag always ends the press.
class Zorvan3D_ButtonAnimation : public PressFeedback {
public:
    Zorvan3D_ButtonAnimation() : PressFeedback(0.08f, 0.83f, 0.9f) {}

    void Describe(engine::Fields& fields) override;

    void OnRunAnimation_PointerDown() override { Press(); }

private:
    void OnFirstFrame() override;
    void OnEnable() override { StartRoutine(CheckToWaitForParentScaleAnimationComponent()); }

    bool IsRealTime() const override { return _isSkipedTimeScale; }
    engine::Routine CheckToWaitForParentScaleAnimationComponent();

    bool _isSkipedTimeScale = false;
    bool _isEndToScaleIfDragging = true;  // for the drags that the element's own trigger takes
};

// Press feedback in real time, from whatever pose the element has when it is pressed, its place included: a release
// goes back there, which is where the element stood at its first frame unless a layout has moved it since.
class Zorvan3D_ButtonAnimationUnscaleTime : public PressFeedback {
public:
    Zorvan3D_ButtonAnimationUnscaleTime() : PressFeedback(0.2f, 0.8f, 0.5f) {}

    void OnRunAnimation_PointerDown() override;

private:
    bool IsRealTime() const override { return true; }
};

}  // namespace Zorvan3D::inline UI
