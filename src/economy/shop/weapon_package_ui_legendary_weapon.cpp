#include "economy/shop/weapon_package_ui_legendary_weapon.h"

#include "core/config/weapons/weapon_configurations.h"
#include "core/items/weapon_manager.h"
#include "economy/shop/buying_legendary_weapon_popup.h"
#include "engine/ui/model_preview.h"
#include "ui/popups/popup_manager.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_WeaponPackageUI_LegendaryWeapon);

void Zorvan3D_WeaponPackageUI_LegendaryWeapon::Describe(engine::Fields& fields) {
    Zorvan3D_BasePackageUI::Describe(fields);
    ENGINE_FIELDS(fields, _listIAPPackageConfigurations, _tfmContainingWeaponModelUI);
    fields.Need(_listIAPPackageConfigurations, _tfmContainingWeaponModelUI);
}

void Zorvan3D_WeaponPackageUI_LegendaryWeapon::UpdateUI() {
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    if (!_tfmContainingWeaponModelUI || !weapons ||
        !Zorvan3D_BuyingLegendaryWeaponPopup::IsWeaponShopPackages(&_listIAPPackageConfigurations))
        return;
    if (!Zorvan3D_BuyingLegendaryWeaponPopup::PackageOfTheOffer(_listIAPPackageConfigurations)) return;
    const auto weapon = weapons->GetWeaponSO_BasedOnID(*Zorvan3D_BuyingLegendaryWeaponPopup::OfferedWeaponID());
    if (!weapon) return;
    if (mWeaponModel) std::exchange(mWeaponModel, nullptr)->Destroy();
    const auto model = weapon->PrefabOfThisWeaponIsUsedForWeaponDetailPopup();
    if (const auto preview = _tfmContainingWeaponModelUI->GetComponent<engine::ModelPreview>(); preview && model)
        mWeaponModel = preview->Show(model);
}

void Zorvan3D_WeaponPackageUI_LegendaryWeapon::OnShowPopup() {
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (IsDragging() || !popups) return;
    if (const auto popup = popups->ShowAndGetPopupComponent<Zorvan3D_BuyingLegendaryWeaponPopup>())
        popup->Setup(_listIAPPackageConfigurations, {this, [this] { UpdateUI(); }});
}

}  // namespace Zorvan3D::inline UI
