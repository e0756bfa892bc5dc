#include "ui/animation/move_animation_ui.h"

#include "engine/tween/sequence.h"
#include "engine/ui/rect_transform.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_MoveAnimationUI);

void Zorvan3D_MoveAnimationUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _isPlayAnimationAtStart, _startAnchorPos, _offsetStartPos, _durationsForStartAnimation,
                  _durationsForEndAnimation);
}

void Zorvan3D_MoveAnimationUI::Restart() {
    engine::RectTransform& rectangle = engine::RectTransform::Of(Object());
    // A place that the panel is only passing through would become its own for good.
    if (!mSlide.IsRunning()) mCurrentAnchorPos = rectangle.AnchoredPosition();
    if (!_isPlayAnimationAtStart) return;
    rectangle.SetAnchoredPosition(_startAnchorPos);
    DoAnchorToStartPosition();
}

void Zorvan3D_MoveAnimationUI::DoAnchorToNewPosition() {
    Slide(_startAnchorPos - _offsetStartPos, _startAnchorPos, engine::Snapping::On);
}

void Zorvan3D_MoveAnimationUI::DoAnchorToStartPosition() {
    Slide(mCurrentAnchorPos + _offsetStartPos, mCurrentAnchorPos, engine::Snapping::Off);
}

void Zorvan3D_MoveAnimationUI::Slide(engine::Vector2 overshoot, engine::Vector2 goal, engine::Snapping snapping) {
    const engine::Ref rectangle = &engine::RectTransform::Of(Object());
    mSlide.Kill();  // from where it stands: two slides at once would pull the panel both ways
    mSlide = engine::Sequence(this)
                 .Append(engine::TweenAnchoredPosition(rectangle, overshoot, _durationsForStartAnimation, snapping))
                 .Append(engine::TweenAnchoredPosition(rectangle, goal, _durationsForEndAnimation));
}

}  // namespace Zorvan3D::inline UI
