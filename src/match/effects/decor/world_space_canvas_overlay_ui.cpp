/*
 * Sets one depth test on the listed graphics, or on those found below its object, once on the
 * first frame; graphics added later are not touched.
 */
#include "match/effects/decor/world_space_canvas_overlay_ui.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_WorldSpaceCanvasOverlayUI);

void Zorvan3D_WorldSpaceCanvasOverlayUI::OnFirstFrame() {
    if (_uiElementsToApplyTo.empty()) _uiElementsToApplyTo = Object().GetComponentsInChildren<engine::Graphic>();
    for (const auto& graphic : _uiElementsToApplyTo) {
        if (graphic) graphic->SetDepthTest(_desiredUIComparison);
    }
}

}  // namespace Zorvan3D::inline UI
