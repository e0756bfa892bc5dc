#pragma once

#include <vector>

#include "core/config/economy/iap_package_configurations.h"
#include "economy/shop/base_package_ui.h"

namespace Zorvan3D::inline UI {

// The shop's tile of the legendary weapon on offer: its model. It follows every reroll.
class Zorvan3D_WeaponPackageUI_LegendaryWeapon : public Zorvan3D_BasePackageUI {
public:
    void Describe(engine::Fields& fields) override;

    void UpdateUI();
    void OnShowPopup() override;

private:
    void OnFirstFrame() override { UpdateUI(); }

    std::vector<engine::Ref<Zorvan3D_IAPPackageConfigurations>> _listIAPPackageConfigurations;
    engine::Ref<engine::SceneObject> _tfmContainingWeaponModelUI;

    engine::Ref<engine::SceneObject> mWeaponModel;
};

}  // namespace Zorvan3D::inline UI
