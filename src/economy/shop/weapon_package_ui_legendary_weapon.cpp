#include "economy/shop/weapon_package_ui_legendary_weapon.h"

#include "economy/shop/buying_legendary_weapon_popup.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_WeaponPackageUI_LegendaryWeapon);

void Zorvan3D_WeaponPackageUI_LegendaryWeapon::Describe(engine::Fields& fields) {
    Zorvan3D_WeaponOfferPackageUI::Describe(fields);
    ENGINE_FIELDS(fields, _listIAPPackageConfigurations);
    fields.Need(_listIAPPackageConfigurations);
}

void Zorvan3D_WeaponPackageUI_LegendaryWeapon::UpdateUI() {
    const auto weapons = Zorvan3D_WeaponManager::Instance;
    if (!Zorvan3D_BuyingLegendaryWeaponPopup::IsWeaponShopPackages(&_listIAPPackageConfigurations)) return;
    // As the popup does, the tile shows no weapon that no package of the list sells: it could not be bought.
    if (!Zorvan3D_BuyingLegendaryWeaponPopup::PackageOfTheOffer(_listIAPPackageConfigurations)) return;
    if (const auto weapon = weapons->GetWeaponSO_BasedOnID(*Zorvan3D_BuyingLegendaryWeaponPopup::OfferedWeaponID()))
        ShowModel(weapon);
}

void Zorvan3D_WeaponPackageUI_LegendaryWeapon::OnShowPopup() {
    OpenOffer<Zorvan3D_BuyingLegendaryWeaponPopup>(_listIAPPackageConfigurations);
}

}  // namespace Zorvan3D::inline UI
