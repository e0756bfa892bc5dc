/*
 * Moves an element between its pose at rest and a pressed pose. Both ways go through TweenTo,
 * which also records whether the element is pressed. GetOriginalTransform must have stored the
 * rest pose first; until then Press does nothing, and so the release after it does nothing either.
 */
#include "ui/animation/press_feedback.h"

#include "core/utils/widgets.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace Zorvan3D::inline UI {

void PressFeedback::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _animationDurations, _isUseScaleAnimation, _scaleRatio, _isUseFadeAnimation, _fadeRatio,
                  _isUseMovementAnimation, _targetAnchorPosition, _animationUIConfiguration);
}

void PressFeedback::OnRunAnimation_PointerUp() {
    // Only Press sets the flag, and only with a rest pose stored, so the pose is there to read.
    if (mIsPressed) TweenTo(*mRestPose, false);
}

void PressFeedback::GetOriginalTransform() {
    const auto image = GetComponent<engine::Image>();
    const auto rectangle = GetComponent<engine::RectTransform>();
    // TweenTo skips an image or a rectangle that is absent, so these fallback values are never
    // applied.
    mRestPose = {Object().LocalScale(), image ? image->Alpha() : 1.f,
                 rectangle ? rectangle->AnchoredPosition() : engine::Vector2()};
}

void PressFeedback::SetToOriginTransform() {
    if (!mRestPose) return;
    // Started and completed at once: the element lands on its rest pose within this call, and the
    // raycast padding is recalculated on the same path.
    TweenTo(*mRestPose, false);
    CompleteTweens();
}

void PressFeedback::OnCreate() {
    if (const auto button = GetComponent<engine::Button>()) button->SetFadeDuration(_animationDurations);
    if (_animationUIConfiguration) Adopt(*_animationUIConfiguration);
}

// No release reaches an element that is hidden under the finger. Only a press is undone, here and on showing again:
// since the pose at rest was taken, a layout or an animation of the element's own may have moved it, and that stays.
void PressFeedback::OnDisable() {
    if (mIsPressed) SetToOriginTransform();
    CompleteTweens();
}

void PressFeedback::CompleteTweens() const {
    engine::CompleteTweens(Object());
    if (const auto image = GetComponent<engine::Image>()) engine::CompleteTweens(image);
}

bool PressFeedback::IsFlat(engine::Vector3 scale) {
    // The absolute value lets a mirrored element, with a scale of -1, count as visible.
    return std::abs(scale.x) < engine::NEGLIGIBLE_LENGTH || std::abs(scale.y) < engine::NEGLIGIBLE_LENGTH;
}

void PressFeedback::Press() {
    // Scale and alpha are multiples of the rest pose, but the anchor is a place of its own: an
    // alpha of 0.8 at rest with a ratio of 0.5 fades to 0.4.
    if (mRestPose && !IsFlat(mRestPose->scale))
        TweenTo({mRestPose->scale * _scaleRatio, mRestPose->alpha * _fadeRatio, _targetAnchorPosition}, true);
}

void PressFeedback::Adopt(const Zorvan3D_AnimationUIConfiguration& configuration) {
    _animationDurations = configuration.AnimationDurations();
    _scaleRatio = configuration.ScaleRatio();
    _isUseFadeAnimation = configuration.IsUseFadeAnimation();
    _fadeRatio = configuration.FadeRatio();
    _isUseMovementAnimation = configuration.IsUseMovementAnimation();
    _targetAnchorPosition = configuration.TargetAnchorPosition();
}

void PressFeedback::TweenTo(const Pose& pose, bool isPressed) {
    mIsPressed = isPressed;
    // Tweens still running are brought to their end first, so that no two pull at the same
    // property.
    CompleteTweens();
    if (const auto rectangle = GetComponent<engine::RectTransform>(); rectangle && _isUseMovementAnimation) {
        engine::TweenAnchoredPosition(rectangle, pose.anchoredPosition, _animationDurations, engine::Snapping::On)
            .RealTime(IsRealTime());
    }
    if (_isUseScaleAnimation) engine::TweenScale(Object(), pose.scale, _animationDurations).RealTime(IsRealTime());
    if (const auto image = GetComponent<engine::Image>(); image && _isUseFadeAnimation) {
        engine::TweenAlpha(image, pose.alpha, _animationDurations).RealTime(IsRealTime());
    }
    Zorvan3D_GameUtils::RecalculateRaycastPadding(Object(), _scaleRatio, isPressed);
}

}  // namespace Zorvan3D::inline UI
