#include "economy/shop/weapon_offer_package_ui.h"

#include "core/config/weapons/weapon_configurations.h"
#include "engine/ui/model_preview.h"

namespace Zorvan3D::inline UI {

void Zorvan3D_WeaponOfferPackageUI::Describe(engine::Fields& fields) {
    Zorvan3D_BasePackageUI::Describe(fields);
    ENGINE_FIELDS(fields, _tfmContainingWeaponModelUI);
    fields.Need(_tfmContainingWeaponModelUI);
}

void Zorvan3D_WeaponOfferPackageUI::ShowModel(const Zorvan3D_WeaponManager::ConfigurationRef& weapon) {
    if (mWeaponModel) std::exchange(mWeaponModel, nullptr)->Destroy();
    const auto model = weapon->PrefabOfThisWeaponIsUsedForWeaponDetailPopup();
    if (const auto preview = _tfmContainingWeaponModelUI->GetComponent<engine::ModelPreview>(); preview && model)
        mWeaponModel = preview->Show(model);
}

}  // namespace Zorvan3D::inline UI
