#pragma once

#include "core/config/economy/iap_package_configurations.h"
#include "economy/shop/weapon_offer_package_ui.h"

namespace Zorvan3D::inline UI {

// The shop's tile of the five-star weapon on offer: its model and its price.
class Zorvan3D_WeaponPackageUI_FiveStars : public Zorvan3D_WeaponOfferPackageUI {
public:
    void Describe(engine::Fields& fields) override;

    void UpdateUI() override;
    void OnShowPopup() override;

private:
    engine::Ref<Zorvan3D_IAPPackageConfigurations> _iapPackageConfigurations_BonusReward;
};

}  // namespace Zorvan3D::inline UI
