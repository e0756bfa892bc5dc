/*
 * Moves the start width a share of the way to a goal every frame and turns round past either
 * limit, leaving the end width alone.
 */
#include "match/effects/lines/lerp_width_line_renderer.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_LerpWidthLineRenderer);

void Zorvan3D_LerpWidthLineRenderer::OnCreate() {
    Line().SetPointCount(std::max(_amountPositions, 2));
    mIsShrinkSize = Line().StartWidth() >= _maxWidth;
}

void Zorvan3D_LerpWidthLineRenderer::OnFrame() {
    // It eases towards a width beyond the limit, since easing never arrives.
    constexpr float OVERSHOOT = 0.5f;
    if (!Line().IsEnabled()) return;
    // With limits 2.5 and 5, it grows towards 5.5 until above 5, then shrinks towards 2 until
    // below 2.5.
    const float goal = mIsShrinkSize ? _minWidth - OVERSHOOT : _maxWidth + OVERSHOOT;
    const float width = engine::Lerp(Line().StartWidth(), goal, _lerpSpeed * engine::Time::Delta());
    Line().SetStartWidth(width);
    mIsShrinkSize = mIsShrinkSize ? width >= _minWidth : width > _maxWidth;
}

}  // namespace Zorvan3D
