#pragma once

#include "core/config/weapons/weapon_configurations.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_TouchOnImageToRotateModelUI;

// What the popups of a level's super-weapon trial share. Each holds the fight frozen behind it, with the HUD's controls
// and the off-screen markers put away, and hands it back through the HUD's resume countdown. They lie on a canvas
// before a camera of its own, which draws flat while one of them shows; everything in them moves in real time.
class Zorvan3D_TrialPopup : public Zorvan3D_BasePopup {
protected:
    // Freezes the match and clears the HUD out of the way.
    void HoldFight();
    // Brings the HUD back and starts its countdown, which lifts the freeze. Also right for a popup that never held it.
    void ResumeFight();
    void ShowMarkers(bool isShow) const;

    // The weapon's model for popups, in `container` (a model preview, or any object), turned by a finger on `touch`
    // and turning while the match is frozen. None without a model or a container. A preview draws the model with a
    // camera of its own, so its particles need no sorting order over the canvas's.
    static engine::Ref<engine::SceneObject> ShowWeaponModel(
        engine::Ref<engine::SceneObject> container, const Zorvan3D_WeaponConfigurations& weapon,
        const engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI>& touch);

    // Once the canvas has its camera, draws it flat. A routine of frames, so that it goes on while the match is frozen.
    engine::Routine WaitToSetTransparencySortMode();
    void RestoreCanvasCamera();

    engine::Ref<engine::Camera> mRenderCameraForParentCanvas;
};

}  // namespace Zorvan3D::inline UI
