/*
 * Drives scale, turn and place from authored curves, each with a clock of its own, so their cycles
 * may differ in length. Scale and place are worked out from the pose stored at the first frame and
 * cannot drift, while each turn is added to the last.
 */
#include "ui/decor/dynamic_animation_decor_object.h"

#include "ui/decor/decor_frames.h"

namespace Zorvan3D::inline Utils {

namespace {

// Moves a cycle's time on, and tells how far it has come. Each cycle shows its very end before it starts again.
float Advance(float& time, float duration) {
    // With a duration of 2, a time of 0.5 gives 0.25. A step to 2.01 gives 1, and the next cycle
    // starts from zero without the 0.01.
    time += engine::Time::Delta();
    if (time < duration) return time / duration;
    time = 0.f;
    return 1.f;
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_DynamicAnimationDecorObject);

void Zorvan3D_DynamicAnimationDecorObject::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _isScaling, _durationTimeScale, _animationCurveScale);
    ENGINE_FIELDS(fields, _isMoving, _durationTimeMove, _rateMove, _animationCurveMoveXDirection,
                  _animationCurveMoveYDirection, _animationCurveMoveZDirection);
    ENGINE_FIELDS(fields, _isRotating, _durationTimeRotate, _rateRotate, _animationCurveRotateXDirection,
                  _animationCurveRotateYDirection, _animationCurveRotateZDirection);
}

void Zorvan3D_DynamicAnimationDecorObject::OnFirstFrame() {
    mStartScale = Object().LocalScale();
    mStartPosition = Object().LocalPosition();
}

void Zorvan3D_DynamicAnimationDecorObject::OnFrame() {
    // A duration of zero or less switches its part off; Advance would otherwise report the end of
    // the cycle at each frame.
    if (_isScaling && _durationTimeScale > 0.f) OnScaleAnimation();
    if (_isRotating && _durationTimeRotate > 0.f) OnRotateAnimation();
    if (_isMoving && _durationTimeMove > 0.f) OnMoveAnimation();
}

void Zorvan3D_DynamicAnimationDecorObject::OnScaleAnimation() {
    Object().SetLocalScale(_animationCurveScale.Evaluate(Advance(mCountTimeScale, _durationTimeScale)) * mStartScale);
}

void Zorvan3D_DynamicAnimationDecorObject::OnRotateAnimation() {
    const float progress = Advance(mCountTimeRotate, _durationTimeRotate);
    const engine::Vector3 turn(_animationCurveRotateXDirection.Evaluate(progress),
                               _animationCurveRotateYDirection.Evaluate(progress),
                               _animationCurveRotateZDirection.Evaluate(progress));
    // The curves give a speed here: a value of 1 at a rate of 2 turns by 2 in a frame at 60 a
    // second, and by 4 at 30.
    Object().Rotate(turn * _rateRotate * DecorFrames());
}

void Zorvan3D_DynamicAnimationDecorObject::OnMoveAnimation() {
    const float progress = Advance(mCountTimeMove, _durationTimeMove);
    const engine::Vector3 offset(_animationCurveMoveXDirection.Evaluate(progress),
                                 _animationCurveMoveYDirection.Evaluate(progress),
                                 _animationCurveMoveZDirection.Evaluate(progress));
    Object().SetLocalPosition(mStartPosition + offset * _rateMove);
}

}  // namespace Zorvan3D::inline Utils
