/*
 * Learns the shown place once, on first need, and slides between it and _startAnchorPos. Each
 * slide completes the one before it, so it sets out from that one's goal and not from midway.
 */
#include "ui/animation/ui_animation.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_UIAnimation);

void Zorvan3D_UIAnimation::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _isRunUIAnimationAtStart, _startAnchorPos, _durationsForAnimation, _isSkipedTimeScale);
}

void Zorvan3D_UIAnimation::HideUI() {
    // Sliding away before the shown place is known would let ShownPosition record the hidden place
    // later.
    if (mCurrentAnchorPos) SlideTo(_startAnchorPos, true);
}

void Zorvan3D_UIAnimation::ShowUI() {
    SlideTo(ShownPosition(), true);
}

void Zorvan3D_UIAnimation::OnFirstFrame() {
    // Read before the jump below, and even when no slide is due, so that HideUI works from now on.
    const engine::Vector2 shown = ShownPosition();
    if (!_isRunUIAnimationAtStart) return;
    engine::CompleteTweens(Object());
    engine::RectTransform::Of(Object()).SetAnchoredPosition(_startAnchorPos);
    SlideTo(shown, _isSkipedTimeScale);
}

void Zorvan3D_UIAnimation::OnDisable() {
    engine::CompleteTweens(Object());
}

engine::Vector2 Zorvan3D_UIAnimation::ShownPosition() {
    if (!mCurrentAnchorPos) mCurrentAnchorPos = engine::RectTransform::Of(Object()).AnchoredPosition();
    return *mCurrentAnchorPos;
}

void Zorvan3D_UIAnimation::SlideTo(engine::Vector2 position, bool isRealTime) {
    engine::CompleteTweens(Object());
    engine::TweenAnchoredPosition(&engine::RectTransform::Of(Object()), position, _durationsForAnimation,
                                  engine::Snapping::On)
        .RealTime(isRealTime);
}

}  // namespace Zorvan3D::inline UI
