/*
 * Adapts canvases to the device once, at the start. Two of the components rescale their object by
 * how tall the screen is compared with the default shape, and the third picks the camera that
 * renders a canvas.
 */
#include "match/effects/decor/screen_fitting.h"

#include "core/utils/lookup.h"
#include "core/utils/screen_geometry.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_AutoScaleUIBasedOnScreenSize);
ENGINE_REGISTER(Zorvan3D_VerticalLayoutAutoScale);
ENGINE_REGISTER(Zorvan3D_AutoFindCameraCanvasCamera);

void Zorvan3D_AutoScaleUIBasedOnScreenSize::OnCreate() {
    const auto canvas = Object().GetComponentInParent<engine::Canvas>();
    if (!canvas) return;
    const float tallness = Zorvan3D_GameUtils::GetRatioSreenSizeCompareToDefaultScreenSize();
    // Only a canvas matched fully to one side is corrected; a value between 0 and 1 leaves the
    // scale alone. Both cases shrink: a tallness of 1.25 divides 1 to 0.8, and one of 0.8
    // multiplies it to 0.8.
    if (canvas->Match() == 1.f && tallness > 1.f) Object().SetLocalScale(Object().LocalScale() / tallness);
    if (canvas->Match() == 0.f && tallness < 1.f) Object().SetLocalScale(Object().LocalScale() * tallness);
}

void Zorvan3D_VerticalLayoutAutoScale::OnFirstFrame() {
    const float tallness = Zorvan3D_GameUtils::GetRatioSreenSizeCompareToDefaultScreenSize();
    if (tallness > 1.f) Object().SetLocalScale(Object().LocalScale() * tallness);
}

void Zorvan3D_AutoFindCameraCanvasCamera::OnFirstFrame() {
    const auto canvas = GetComponent<engine::Canvas>();
    const auto main = engine::Camera::Main();
    if (!canvas || !main) return;
    if (_isUseMainCamera) return canvas->SetRenderCamera(main);
    if (const auto child = ValueAt(main->Object().Children(), _indexCameraChildren)) {
        canvas->SetRenderCamera(child->GetComponent<engine::Camera>());
    }
}

}  // namespace Zorvan3D
