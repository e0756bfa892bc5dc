/*
 * Registers both pop-ins and gives the first its lasting memory of scales.
 */
#include "ui/animation/scale_animation_ui.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ScaleAnimationUI);
ENGINE_REGISTER(Zorvan3D_ScaleAnimationUnscaleTimeUI);

void Zorvan3D_ScaleAnimationUI::Describe(engine::Fields& fields) {
    GroupPopIn::Describe(fields);
    ENGINE_FIELDS(fields, _isSkipedTimeScale);
}

std::vector<engine::Vector3> Zorvan3D_ScaleAnimationUI::ScalesAtRest() {
    // The first reading that yields elements is kept, so later scale changes do not move the goal.
    if (mListOriginScale.empty()) mListOriginScale = GroupPopIn::ScalesAtRest();
    return mListOriginScale;
}

}  // namespace Zorvan3D::inline UI
