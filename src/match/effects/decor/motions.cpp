/*
 * Three small independent motions: a delayed start of an animator, a growing scale and a timed
 * move.
 */
#include "match/effects/decor/motions.h"

#include "engine/animation/animator.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_DelayAnimation);
ENGINE_REGISTER(Zorvan3D_LerpScaleGameobject);
ENGINE_REGISTER(Zorvan3D_MoveGameObject);

void Zorvan3D_DelayAnimation::OnEnable() {
    if (_isPlayAtOnEnable) Restart();
}

void Zorvan3D_DelayAnimation::OnFirstFrame() {
    if (!_isPlayAtOnEnable) Restart();
}

void Zorvan3D_DelayAnimation::Restart() {
    const auto animator = GetComponent<engine::Animator>();
    if (!animator) return;
    animator->Rebind();
    animator->SetEnabled(false);
    CallAfter(_delayDurations, [this, animator] {
        animator->SetSpeed(_animSpeed);
        animator->SetEnabled(true);
    });
}

void Zorvan3D_LerpScaleGameobject::OnFrame() {
    // Each frame covers a share of what is left, so growth starts fast and slows down. At speed 2
    // and a frame of 0.02 seconds, that is 4% of the gap.
    Object().SetLocalScale(engine::Lerp(Object().LocalScale(), _maxScaleValue, _speedLerp * engine::Time::Delta()));
}

void Zorvan3D_MoveGameObject::OnFrame() {
    // The clock stands still in a pause, which must not let it drift away for ever.
    const bool isDue = engine::Time::Delta() > 0.f && engine::Time::Now() < mStartTime + _time;
    // The direction is converted on each frame, so the path bends if the object turns.
    if (isDue) Object().Move(Object().ToWorldDirection(_direction * _speed));
}

}  // namespace Zorvan3D
