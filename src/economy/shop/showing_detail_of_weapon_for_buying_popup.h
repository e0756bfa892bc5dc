#pragma once

#include <string>
#include <vector>

#include "ui/popups/base_popup.h"

namespace engine {
class Image;
class ModelPreview;
class RectTransform;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_WeaponConfigurations;
class Zorvan3D_WeaponFrameConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D {
class Zorvan3D_CameraForRenderingTexture;
}  // namespace Zorvan3D

namespace Zorvan3D::inline UI {

class Zorvan3D_TouchOnImageToRotateModelUI;
class Zorvan3D_WeaponStaticAttributeUI;

// A weapon that the player does not own yet, straight from its configuration: name, frame and stars, a slot for each
// star's ability, and the base stats that matter for its kind. The shop's offers keep showing their own model and turn
// it with this popup's touch area; a level's trial asks for a model of its own, which turns while the match is frozen.
// One popup serves every opener, and keeps its content until the next set-up.
class Zorvan3D_ShowingDetailOfWeaponForBuyingPopup : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

    // The layer name is the caller's and is not needed here. Without a configuration the popup keeps what it showed.
    void Setup(engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations,
               const std::string& layerMaskNameForModelUIWhenJustInstantiated, engine::Callback<> callBackIfClosePopup,
               bool isNeedToInstantiateWeaponModel);
    engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI> GetTouchOnImageToRotateModelUIComponent() const {
        return _touchOnImageToRotateModelUI;
    }
    void OnClose() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowOwnModel(const Zorvan3D_WeaponConfigurations& weapon);
    void SetupAttributes(const Zorvan3D_WeaponConfigurations& weapon);
    void SetupStarsAndFrame(const Zorvan3D_WeaponConfigurations& weapon);

    engine::Ref<Zorvan3D_WeaponFrameConfigurations> _weaponFrameConfigurations;
    engine::Ref<engine::Image> _imgWeaponFrame;
    // The weapon's own picture in the frame, where the sheet shows no model of its own: the offers keep their model
    // above the sheet, and a frame with nothing of the weapon in it would not say which one is for sale.
    engine::Ref<engine::Image> _imgWeaponIcon;
    engine::Ref<engine::Text> _textWeaponName;
    std::vector<engine::Ref<engine::SceneObject>> _listStars;
    std::vector<engine::Ref<engine::SceneObject>> _listAbilityBonusUIs;
    engine::Ref<engine::ModelPreview> _tfmPosToShowWeaponModel;
    engine::Ref<Zorvan3D_CameraForRenderingTexture> _cameraIsUsedToRenderWeaponModel;
    engine::Ref<Zorvan3D_WeaponStaticAttributeUI> _weaponStaticAttributeUIs_Damage;
    engine::Ref<Zorvan3D_WeaponStaticAttributeUI> _weaponStaticAttributeUIs_AttackRange;
    engine::Ref<Zorvan3D_WeaponStaticAttributeUI> _weaponStaticAttributeUIs_Cooldown;
    engine::Ref<Zorvan3D_WeaponStaticAttributeUI> _weaponStaticAttributeUIs_AMMO;
    engine::Ref<Zorvan3D_WeaponStaticAttributeUI> _weaponStaticAttributeUIs_FireRate;
    engine::Ref<Zorvan3D_WeaponStaticAttributeUI> _weaponStaticAttributeUIs_CritDamage;
    engine::Ref<Zorvan3D_WeaponStaticAttributeUI> _weaponStaticAttributeUIs_CritChance;
    engine::Ref<Zorvan3D_WeaponStaticAttributeUI> _weaponStaticAttributeUIs_AIMDurations;
    engine::Ref<Zorvan3D_WeaponStaticAttributeUI> _weaponStaticAttributeUIs_Accuracy;
    engine::Ref<Zorvan3D_WeaponStaticAttributeUI> _weaponStaticAttributeUIs_DamageOverTime;
    engine::Ref<Zorvan3D_WeaponStaticAttributeUI> _weaponStaticAttributeUIs_ExplosionRadius;
    engine::Ref<Zorvan3D_WeaponStaticAttributeUI> _weaponStaticAttributeUIs_MultiBulletsInAShot;
    std::vector<engine::Ref<engine::RectTransform>> _listBackgroundNeedToRebuildTheSize;
    engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI> _touchOnImageToRotateModelUI;

    engine::Callback<> mCallBackIfClosePopup;
    engine::Ref<engine::SceneObject> mTfmWeapon;
};

}  // namespace Zorvan3D::inline UI
