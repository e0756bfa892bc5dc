/*
 * Puts the fight on hold behind a popup and gives it back, covering the HUD and the projection of
 * the canvas's camera, which a routine makes orthographic once that camera exists. HoldFight
 * leaves the camera alone, so an opening popup starts the routine itself; ResumeFight puts both
 * back.
 */
#include "home/trial/trial_popup.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/model_preview.h"
#include "home/weapon_detail/weapon_model_show_on_weapon_detail_popup.h"
#include "match/effects/effect_manager.h"
#include "match/flow/gameplay_manager.h"

namespace Zorvan3D::inline UI {

void Zorvan3D_TrialPopup::HoldFight() {
    ShowMarkers(false);
    Zorvan3D_GameplayManager::Instance->ControlListShowOrHideUIs(false);
    Zorvan3D_GameplayManager::PauseGame();
}

void Zorvan3D_TrialPopup::ResumeFight() {
    RestoreCanvasCamera();
    const auto hub = Zorvan3D_GameplayManager::Instance;
    hub->UpdateTextCountdownAfterUnPauseGame();
    hub->ControlListShowOrHideUIs(true);
    ShowMarkers(true);
}

void Zorvan3D_TrialPopup::ShowMarkers(bool isShow) const {
    Zorvan3D_EffectManager::Instance->ShowCanvasNavigator(isShow);
}

engine::Ref<engine::SceneObject> Zorvan3D_TrialPopup::ShowWeaponModel(
    engine::Ref<engine::SceneObject> container, const Zorvan3D_WeaponConfigurations& weapon,
    const engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI>& touch) {
    const auto model = weapon.PrefabOfThisWeaponIsUsedForWeaponDetailPopup();
    engine::Ref<engine::SceneObject> shown;
    if (const auto preview = container->GetComponent<engine::ModelPreview>()) {
        shown = preview->Show(model);
    } else {
        shown = engine::Instantiate(model, {.parent = container});
        // In a plain container the model is a child, and zeroing its local position puts it at the
        // container's origin whatever offset the prefab carries.
        shown->SetLocalPosition({});
    }
    const auto viewer = shown->GetComponent<Zorvan3D_WeaponModelShowOnWeaponDetailPopup>();
    viewer->SetTouchOnImageToRotateModelUI(touch);
    viewer->SetUnscaleTime(true);
    return shown;
}

engine::Routine Zorvan3D_TrialPopup::WaitToSetTransparencySortMode() {
    if (!mRenderCameraForParentCanvas) {
        const engine::Ref<engine::Canvas> canvas = Object().GetComponentInParent<engine::Canvas>();
        if (!canvas) co_return;
        // The test also passes once the canvas is gone, or the wait would never end; the check
        // after it tells the two outcomes apart.
        co_await engine::Until([canvas] { return !canvas || canvas->RenderCamera(); });
        if (!canvas) co_return;
        mRenderCameraForParentCanvas = canvas->RenderCamera();
    }
    if (mRenderCameraForParentCanvas) mRenderCameraForParentCanvas->SetOrthographic(true);
}

void Zorvan3D_TrialPopup::RestoreCanvasCamera() {
    // A wait still pending would otherwise set the camera orthographic after the popup had let it
    // go.
    StopAllRoutines();
    if (mRenderCameraForParentCanvas) mRenderCameraForParentCanvas->SetOrthographic(false);
}

}  // namespace Zorvan3D::inline UI
