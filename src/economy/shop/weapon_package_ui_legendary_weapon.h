#pragma once

#include <vector>

#include "core/config/economy/iap_package_configurations.h"
#include "economy/shop/weapon_offer_package_ui.h"

namespace Zorvan3D::inline UI {

// The shop's tile of the legendary weapon on offer: its model.
class Zorvan3D_WeaponPackageUI_LegendaryWeapon : public Zorvan3D_WeaponOfferPackageUI {
public:
    void Describe(engine::Fields& fields) override;

    void UpdateUI() override;
    void OnShowPopup() override;

private:
    std::vector<engine::Ref<Zorvan3D_IAPPackageConfigurations>> _listIAPPackageConfigurations;
};

}  // namespace Zorvan3D::inline UI
