#include "economy/shop/weapon_package_ui_five_stars.h"

#include "core/config/weapons/weapon_configurations.h"
#include "economy/shop/buying_weapon_5_stars_popup.h"
#include "engine/base/text.h"
#include "engine/ui/model_preview.h"
#include "engine/ui/text.h"
#include "ui/popups/popup_manager.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_WeaponPackageUI_FiveStars);

void Zorvan3D_WeaponPackageUI_FiveStars::Describe(engine::Fields& fields) {
    Zorvan3D_BasePackageUI::Describe(fields);
    ENGINE_FIELDS(fields, _iapPackageConfigurations_BonusReward, _tfmContainingWeaponModelUI);
    fields.Need(_iapPackageConfigurations_BonusReward, _tfmContainingWeaponModelUI);
}

void Zorvan3D_WeaponPackageUI_FiveStars::UpdateUI() {
    if (!_tfmContainingWeaponModelUI) return;
    if (_textPrice && _iapPackageConfigurations_BonusReward)
        _textPrice->SetText(
            engine::Format("<sprite=1> {}", _iapPackageConfigurations_BonusReward->IAPPackage().Price()));
    const auto weapon = Zorvan3D_BuyingWeapon5StarsPopup::OfferedWeapon();
    if (!weapon) return;
    if (mWeaponModel) std::exchange(mWeaponModel, nullptr)->Destroy();
    const auto model = weapon->PrefabOfThisWeaponIsUsedForWeaponDetailPopup();
    if (const auto preview = _tfmContainingWeaponModelUI->GetComponent<engine::ModelPreview>(); preview && model)
        mWeaponModel = preview->Show(model);
}

void Zorvan3D_WeaponPackageUI_FiveStars::OnShowPopup() {
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (IsDragging() || !popups) return;
    if (const auto popup = popups->ShowAndGetPopupComponent<Zorvan3D_BuyingWeapon5StarsPopup>())
        popup->Setup(_iapPackageConfigurations_BonusReward, {this, [this] { UpdateUI(); }});
}

}  // namespace Zorvan3D::inline UI
