/*
 * Plays a pop out to a far scale, a far position or both, and back to the stored rest. Scale and
 * position run as separate sequences that start together.
 */
#include "match/effects/decor/object_animation.h"

#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"

namespace Zorvan3D::inline Utils {

namespace {

constexpr float RETURN_FRACTION = 0.2f;
constexpr auto EASE = engine::Easing::OutBack;

}  // namespace

ENGINE_REGISTER(Zorvan3D_ObjectAnimation);

void Zorvan3D_ObjectAnimation::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _isUsingTranslateObject, _startPosition, _isUsingScaleObject, _startScale,
                  _animationDurations);
}

void Zorvan3D_ObjectAnimation::SetValueChangeAnimation() {
    mEndPosition = Object().LocalPosition();
    mEndScale = Object().LocalScale();
}

void Zorvan3D_ObjectAnimation::PlayAnimation() {
    // A pop may interrupt an earlier one. Ending the old tweens and restoring the rest first keeps
    // the new pop from starting halfway.
    engine::KillTweens(this);
    Object().SetLocalPosition(mEndPosition);
    Object().SetLocalScale(mEndScale);

    // With the default 0.2 seconds this is 0.04. The scale goes out in 0.16 and is back at 0.2;
    // the position goes out in 0.2 and is back at 0.24.
    const float returnSeconds = RETURN_FRACTION * _animationDurations;
    if (_isUsingScaleObject) {
        engine::Sequence(this)
            .Append(engine::TweenScale(Object(), _startScale, _animationDurations - returnSeconds).Ease(EASE))
            .Append(engine::TweenScale(Object(), mEndScale, returnSeconds).Ease(EASE));
    }
    if (_isUsingTranslateObject) {
        engine::Sequence(this)
            .Append(engine::TweenLocalPosition(Object(), _startPosition, _animationDurations).Ease(EASE))
            .Append(engine::TweenLocalPosition(Object(), mEndPosition, returnSeconds).Ease(EASE));
    }
}

}  // namespace Zorvan3D::inline Utils
