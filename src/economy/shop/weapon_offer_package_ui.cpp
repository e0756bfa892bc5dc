#include "economy/shop/weapon_offer_package_ui.h"

#include "core/config/weapons/weapon_configurations.h"
#include "engine/ui/model_preview.h"
#include "home/weapon_detail/weapon_model_show_on_weapon_detail_popup.h"

namespace Zorvan3D::inline UI {

void Zorvan3D_WeaponOfferPackageUI::Describe(engine::Fields& fields) {
    Zorvan3D_BasePackageUI::Describe(fields);
    ENGINE_FIELDS(fields, _tfmContainingWeaponModelUI);
    fields.Need(_tfmContainingWeaponModelUI);
}

void Zorvan3D_WeaponOfferPackageUI::ShowModel(const Zorvan3D_WeaponManager::ConfigurationRef& weapon) {
    if (mWeaponModel) std::exchange(mWeaponModel, nullptr)->Destroy();
    const auto model = weapon->PrefabOfThisWeaponIsUsedForWeaponDetailPopup();
    const auto preview = _tfmContainingWeaponModelUI->GetComponent<engine::ModelPreview>();
    if (!preview || !model) return;
    mWeaponModel = preview->Show(model);
    // The tile has no finger to turn the weapon back: turning by itself, it would stand edge-on, a thin line, for part
    // of every turn. It stays in profile, as it rests, where a glance tells what is sold.
    if (const auto spin = mWeaponModel->GetComponent<Zorvan3D_WeaponModelShowOnWeaponDetailPopup>())
        spin->SetEnabled(false);
}

}  // namespace Zorvan3D::inline UI
