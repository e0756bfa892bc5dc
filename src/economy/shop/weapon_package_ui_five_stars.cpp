/*
 * Fills the tile from two sources: the price comes from the tile's own package, the model from the
 * weapon the popup has on offer, and opening the offer hands that same package to the popup.
 */
#include "economy/shop/weapon_package_ui_five_stars.h"

#include "economy/shop/buying_weapon_5_stars_popup.h"
#include "engine/base/text.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_WeaponPackageUI_FiveStars);

void Zorvan3D_WeaponPackageUI_FiveStars::Describe(engine::Fields& fields) {
    Zorvan3D_WeaponOfferPackageUI::Describe(fields);
    ENGINE_FIELDS(fields, _iapPackageConfigurations_BonusReward);
    fields.Need(_iapPackageConfigurations_BonusReward);
}

void Zorvan3D_WeaponPackageUI_FiveStars::UpdateUI() {
    if (_textPrice)  // the base's label, which not every tile carries
        _textPrice->SetText(
            engine::Format("<sprite=1> {}", _iapPackageConfigurations_BonusReward->IAPPackage().Price()));
    // With no weapon on offer the model is left alone, though the price above is still written.
    if (const auto weapon = Zorvan3D_BuyingWeapon5StarsPopup::OfferedWeapon()) ShowModel(weapon);
}

void Zorvan3D_WeaponPackageUI_FiveStars::OnShowPopup() {
    OpenOffer<Zorvan3D_BuyingWeapon5StarsPopup>(_iapPackageConfigurations_BonusReward);
}

}  // namespace Zorvan3D::inline UI
