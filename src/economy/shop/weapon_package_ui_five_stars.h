#pragma once

#include "core/config/economy/iap_package_configurations.h"
#include "economy/shop/base_package_ui.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace Zorvan3D::inline UI {

// The shop's tile of the five-star weapon on offer: its model and its price. It follows every reroll.
class Zorvan3D_WeaponPackageUI_FiveStars : public Zorvan3D_BasePackageUI {
public:
    void Describe(engine::Fields& fields) override;

    void UpdateUI();
    void OnShowPopup() override;

private:
    void OnFirstFrame() override { UpdateUI(); }

    engine::Ref<Zorvan3D_IAPPackageConfigurations> _iapPackageConfigurations_BonusReward;
    engine::Ref<engine::SceneObject> _tfmContainingWeaponModelUI;

    engine::Ref<engine::SceneObject> mWeaponModel;
};

}  // namespace Zorvan3D::inline UI
