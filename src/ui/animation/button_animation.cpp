#include "ui/animation/button_animation.h"

#include "engine/scene/time.h"
#include "ui/animation/scale_animation_ui.h"
#include "ui/widgets/event_trigger_extensions.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float SECONDS_TO_SETTLE = 2.f;  // real time, longer than any pop-in

}  // namespace

ENGINE_REGISTER(Zorvan3D_ButtonAnimation);
ENGINE_REGISTER(Zorvan3D_ButtonAnimationUnscaleTime);

void Zorvan3D_ButtonAnimation::Describe(engine::Fields& fields) {
    PressFeedback::Describe(fields);
    ENGINE_FIELDS(fields, _isSkipedTimeScale, _isEndToScaleIfDragging);
}

void Zorvan3D_ButtonAnimation::OnFirstFrame() {
    if (!_isEndToScaleIfDragging) return;
    Zorvan3D_EventTriggerExtensions::AddListener(GetComponent<engine::EventTrigger>(), engine::PointerEventKind::Drag,
                                                 this, &PressFeedback::OnRunAnimation_PointerUp);
}

engine::Routine Zorvan3D_ButtonAnimation::CheckToWaitForParentScaleAnimationComponent() {
    if (KnowsRestPose()) co_return;
    // Only the pop-in that shrinks its elements in their places is waited for: the real-time one hides them until their
    // turns, so a button among them has nothing to wait for but its own scale, which the wait below watches.
    const auto popIn = Object().GetComponentInParent<Zorvan3D_ScaleAnimationUI>();
    co_await engine::Until([&] { return !popIn || popIn->IsCompletedForScaleAnimation(); });
    // An element can also pop in by itself, from nothing: its pose at rest is the size at which it holds still, never
    // one it passes through, or a press would shrink it for good. One that pulses for ever rests where it is after a
    // while, so long as it can be seen.
    auto scaleBefore = Object().LocalScale();
    float secondsMoving = 0.f;
    co_await engine::Until([&] {
        const auto scale = Object().LocalScale();
        const bool isStill = scale == scaleBefore || (secondsMoving += engine::Time::RealDelta()) > SECONDS_TO_SETTLE;
        scaleBefore = scale;
        return isStill && !IsFlat(scale);
    });
    GetOriginalTransform();
}

void Zorvan3D_ButtonAnimationUnscaleTime::OnRunAnimation_PointerDown() {
    OnRunAnimation_PointerUp();  // a second finger must not take the pressed pose for the one at rest
    CompleteTweens();
    GetOriginalTransform();
    Press();
}

}  // namespace Zorvan3D::inline UI
