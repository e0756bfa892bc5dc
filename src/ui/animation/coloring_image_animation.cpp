/*
 * Tweens the image's colour to the target, either at each activation or once at the first frame;
 * the flag makes the two hooks exclusive, so one activation never starts it twice.
 */
#include "ui/animation/coloring_image_animation.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ColoringImageAnimation);

void Zorvan3D_ColoringImageAnimation::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _isUsedForOnEnable, _isSkipedTimeScale, _targetColor, _animationDurations);
}

void Zorvan3D_ColoringImageAnimation::Fade() {
    const auto image = GetComponent<engine::Image>();
    if (!image) return;
    // A tween still running is brought to its end first, so that two never drive the colour at
    // once.
    engine::CompleteTweens(image);
    engine::TweenColor(image, _targetColor, _animationDurations).RealTime(_isSkipedTimeScale);
}

void Zorvan3D_ColoringImageAnimation::OnEnable() {
    if (_isUsedForOnEnable) Fade();
}

void Zorvan3D_ColoringImageAnimation::OnFirstFrame() {
    if (!_isUsedForOnEnable) Fade();
}

}  // namespace Zorvan3D::inline UI
