/*
 * Fills one popup with a weapon's configuration: labels, icon or turning model, stat rows, stars
 * and frame. Setup can run again and again on the same popup, so its steps overwrite or hide what
 * the previous weapon left. The model is drawn by a camera that other popups use too: OnCreate
 * registers this popup with it, Setup switches it on, and OnClose switches it off if no one else
 * needs it. The home banner follows enabling and disabling, not Setup.
 */
#include "economy/shop/showing_detail_of_weapon_for_buying_popup.h"

#include "core/config/weapons/weapon_configurations.h"
#include "core/config/weapons/weapon_frame_configurations.h"
#include "core/utils/fire_rate.h"
#include "economy/shop/weapon_static_attribute_ui.h"
#include "engine/base/text.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/model_preview.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/weapon_detail/weapon_model_show_on_weapon_detail_popup.h"
#include "match/effects/decor/camera_for_rendering_texture.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/end_points.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ShowingDetailOfWeaponForBuyingPopup);

// Both lists name the same members, and the methods below use these references without testing
// them, so a new row or image belongs in both. The close callback and the model stay out, as Setup
// provides them at run time.
void Zorvan3D_ShowingDetailOfWeaponForBuyingPopup::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _weaponFrameConfigurations, _imgWeaponFrame, _imgWeaponIcon, _textWeaponName, _listStars,
                  _listAbilityBonusUIs, _tfmPosToShowWeaponModel, _cameraIsUsedToRenderWeaponModel,
                  _weaponStaticAttributeUIs_Damage, _weaponStaticAttributeUIs_AttackRange,
                  _weaponStaticAttributeUIs_Cooldown, _weaponStaticAttributeUIs_AMMO,
                  _weaponStaticAttributeUIs_FireRate, _weaponStaticAttributeUIs_CritDamage,
                  _weaponStaticAttributeUIs_CritChance, _weaponStaticAttributeUIs_AIMDurations,
                  _weaponStaticAttributeUIs_Accuracy, _weaponStaticAttributeUIs_DamageOverTime,
                  _weaponStaticAttributeUIs_ExplosionRadius, _weaponStaticAttributeUIs_MultiBulletsInAShot,
                  _listBackgroundNeedToRebuildTheSize, _touchOnImageToRotateModelUI);
    fields.Need(_weaponFrameConfigurations, _imgWeaponFrame, _imgWeaponIcon, _textWeaponName, _listStars,
                _listAbilityBonusUIs, _tfmPosToShowWeaponModel, _cameraIsUsedToRenderWeaponModel,
                _weaponStaticAttributeUIs_Damage, _weaponStaticAttributeUIs_AttackRange,
                _weaponStaticAttributeUIs_Cooldown, _weaponStaticAttributeUIs_AMMO, _weaponStaticAttributeUIs_FireRate,
                _weaponStaticAttributeUIs_CritDamage, _weaponStaticAttributeUIs_CritChance,
                _weaponStaticAttributeUIs_AIMDurations, _weaponStaticAttributeUIs_Accuracy,
                _weaponStaticAttributeUIs_DamageOverTime, _weaponStaticAttributeUIs_ExplosionRadius,
                _weaponStaticAttributeUIs_MultiBulletsInAShot, _listBackgroundNeedToRebuildTheSize,
                _touchOnImageToRotateModelUI);
}

void Zorvan3D_ShowingDetailOfWeaponForBuyingPopup::OnCreate() {
    Zorvan3D_BasePopup::OnCreate();
    // Registered once, for the popup's whole object, so that another popup that closes can learn
    // from HasOtherTransformsAreUsingThisCamera whether the camera is still wanted.
    _cameraIsUsedToRenderWeaponModel->RegisterListTransformAreUsingThisCamera(
        engine::Ref<engine::SceneObject>(&Object()));
}

void Zorvan3D_ShowingDetailOfWeaponForBuyingPopup::OnEnable() {
    Zorvan3D_BasePopup::OnEnable();
    // OnDisable brings the same banner back, so the two must keep naming the same end point.
    Zorvan3D_AdsManager::Instance->HideBannerAds(EndPoint::HOME_BANNER);
}

void Zorvan3D_ShowingDetailOfWeaponForBuyingPopup::OnDisable() {
    // A reconnection's fresh start takes the adverts before the screens.
    if (const auto adverts = Zorvan3D_AdsManager::Instance) adverts->ShowBannerAds(EndPoint::HOME_BANNER);
    Zorvan3D_BasePopup::OnDisable();
}

void Zorvan3D_ShowingDetailOfWeaponForBuyingPopup::Setup(
    engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations,
    const std::string& /*layerMaskNameForModelUIWhenJustInstantiated*/, engine::Callback<> callBackIfClosePopup,
    bool isNeedToInstantiateWeaponModel) {
    if (!weaponConfigurations) return;  // an offer's stored id may name no weapon of this catalogue
    // Stored only after the check above: a refused set-up keeps the earlier opener's callback and
    // drops the new one.
    mCallBackIfClosePopup = std::move(callBackIfClosePopup);
    _textWeaponName->SetText(weaponConfigurations->DisplayName());
    // The reference is emptied before the model is destroyed, since no new model takes its place
    // when the opener brings its own.
    if (mTfmWeapon) std::exchange(mTfmWeapon, nullptr)->Destroy();
    // Needed in both modes, because the last closing may have switched the camera off.
    _cameraIsUsedToRenderWeaponModel->Object().SetActive(true);
    if (isNeedToInstantiateWeaponModel) ShowOwnModel(*weaponConfigurations);
    _imgWeaponIcon->SetSprite(weaponConfigurations->SpriteForWeaponIcon());
    // Icon and own model exclude each other: the icon shows exactly when no model was made here.
    _imgWeaponIcon->Object().SetActive(!isNeedToInstantiateWeaponModel);
    SetupAttributes(*weaponConfigurations);
    SetupStarsAndFrame(*weaponConfigurations);
    // Comes last, because the rows and slots switched on or off and the new texts above change the
    // sizes that these backgrounds are laid out to.
    for (const auto& background : _listBackgroundNeedToRebuildTheSize) engine::Layout::RebuildNow(background->Object());
}

// Its effects draw above the popup, and it keeps turning while the match is frozen.
void Zorvan3D_ShowingDetailOfWeaponForBuyingPopup::ShowOwnModel(const Zorvan3D_WeaponConfigurations& weapon) {
    mTfmWeapon = _tfmPosToShowWeaponModel->Show(weapon.PrefabOfThisWeaponIsUsedForWeaponDetailPopup());
    // The canvas order is added to each effect's own, which keeps the effects in order among
    // themselves: 1 and 3 under a canvas of order 20 become 21 and 23. Inactive ones are included,
    // so that an effect switched on later is raised too.
    if (const auto canvas = Object().GetComponentInParent<engine::Canvas>(engine::Inactive::Include)) {
        for (const auto& particles :
             mTfmWeapon->GetComponentsInChildren<engine::ParticleSystem>(engine::Inactive::Include))
            particles->SetSortingOrder(particles->SortingOrder() + canvas->SortOrder());
    }
    if (const auto viewer = mTfmWeapon->GetComponent<Zorvan3D_WeaponModelShowOnWeaponDetailPopup>()) {
        viewer->SetTouchOnImageToRotateModelUI(_touchOnImageToRotateModelUI);
        viewer->SetUnscaleTime(true);
    }
}

void Zorvan3D_ShowingDetailOfWeaponForBuyingPopup::SetupAttributes(const Zorvan3D_WeaponConfigurations& weapon) {
    const WeaponBaseInfo& stats = weapon.GetWeaponBaseInfo();
    // The row itself decides whether it suits the weapon's kind. Each text is formatted before
    // that is known, so every stat is read for every weapon; a row that does not fit is hidden and
    // keeps its old text unseen.
    const auto show = [kind = weapon.WeaponKind()](const engine::Ref<Zorvan3D_WeaponStaticAttributeUI>& row,
                                                   const std::string& text) {
        const bool fits = row->IsWeaponKindFitForThisAttribute(kind);
        row->Object().SetActive(fits);
        if (fits) row->Setup(text);
    };
    using engine::Format;
    show(_weaponStaticAttributeUIs_Damage, Format("{}", stats.Damage()));
    show(_weaponStaticAttributeUIs_AttackRange, Format("{} m", stats.AttackRange()));
    show(_weaponStaticAttributeUIs_Cooldown, Format("{} s", stats.Cooldown()));
    show(_weaponStaticAttributeUIs_AMMO, Format("{}", stats.AMMO()));
    // The one row that is computed rather than read: shots in a wave, the wait between waves and
    // the wait between shots go into a single rate.
    show(_weaponStaticAttributeUIs_FireRate,
         Format("{}", Zorvan3D_GameUtils::GetFireRate(static_cast<float>(stats.MultiShotsInAWave()),
                                                      stats.WaitDurationsForNextShotWave(),
                                                      stats.WaitDurationsForNextShot())));
    show(_weaponStaticAttributeUIs_CritDamage, Format("x{}", stats.CritDamage()));
    // The chance is held as a fraction, so 0.25 reads as 25%.
    show(_weaponStaticAttributeUIs_CritChance, Format("{}%", stats.CritChange() * 100.f));
    show(_weaponStaticAttributeUIs_AIMDurations, Format("{} s", stats.AIMDurations()));
    show(_weaponStaticAttributeUIs_Accuracy, Format("{}", stats.Accuracy()));
    show(_weaponStaticAttributeUIs_DamageOverTime, Format("{}", stats.DamageOverTime()));
    show(_weaponStaticAttributeUIs_ExplosionRadius, Format("{} m", stats.ExplosionRadius()));
    show(_weaponStaticAttributeUIs_MultiBulletsInAShot, Format("{}", stats.MultiBulletsInAShot()));
}

// One ability slot for each star.
void Zorvan3D_ShowingDetailOfWeaponForBuyingPopup::SetupStarsAndFrame(const Zorvan3D_WeaponConfigurations& weapon) {
    const int stars = weapon.AmountStars();
    // Every entry is set, shown or hidden, so a weapon with fewer stars clears those of the one
    // before. With five entries and three stars, indexes 0 to 2 show and 3 and 4 hide; stars
    // beyond the list's length have no entry to show.
    for (std::size_t i = 0; i < _listStars.size(); ++i) SetShown(_listStars[i], static_cast<int>(i) < stars);
    for (std::size_t i = 0; i < _listAbilityBonusUIs.size(); ++i)
        SetShown(_listAbilityBonusUIs[i], static_cast<int>(i) < stars);
    _imgWeaponFrame->SetSprite(_weaponFrameConfigurations->GetFrameWeapon(stars));
}

// The model stays until the next set-up replaces it.
void Zorvan3D_ShowingDetailOfWeaponForBuyingPopup::OnClose() {
    // Runs before the base class closes the popup, so the opener puts back what it hid while this
    // one is still up.
    if (mCallBackIfClosePopup) mCallBackIfClosePopup();
    // An offer underneath may still be drawing its model with this camera, and would lose the
    // picture if it went off here.
    if (!_cameraIsUsedToRenderWeaponModel->HasOtherTransformsAreUsingThisCamera())
        _cameraIsUsedToRenderWeaponModel->Object().SetActive(false);
    Zorvan3D_BasePopup::OnClose();
}

}  // namespace Zorvan3D::inline UI
