#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_tweens.h"

namespace Zorvan3D::inline UI {

// Slides a panel between its own place and a place out of view, overshooting on each way. It runs in game time.
class Zorvan3D_MoveAnimationUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Takes the present place as the panel's own, and slides in if it is set to do so at the start.
    void Restart();
    // Out of view, and back.
    void DoAnchorToNewPosition();
    void DoAnchorToStartPosition();

private:
    void OnFirstFrame() override { Restart(); }

    void Slide(engine::Vector2 overshoot, engine::Vector2 goal, engine::Snapping snapping);

    bool _isPlayAnimationAtStart = false;
    engine::Vector2 _startAnchorPos;  // out of view
    engine::Vector2 _offsetStartPos;  // the overshoot on the way in
    float _durationsForStartAnimation = 0.8f;
    float _durationsForEndAnimation = 0.8f;

    engine::Vector2 mCurrentAnchorPos;
    engine::Tween mSlide;
};

}  // namespace Zorvan3D::inline UI
