#pragma once

#include "core/items/weapon_manager.h"
#include "economy/shop/base_package_ui.h"
#include "ui/popups/popup_manager.h"

namespace Zorvan3D::inline UI {

// The shop's tile of a weapon offer: the model of the weapon on offer, which follows every reroll, and a tap that
// opens the offer.
class Zorvan3D_WeaponOfferPackageUI : public Zorvan3D_BasePackageUI {
public:
    void Describe(engine::Fields& fields) override;

    virtual void UpdateUI() = 0;

protected:
    void OnFirstFrame() override { UpdateUI(); }

    void ShowModel(const Zorvan3D_WeaponManager::ConfigurationRef& weapon);
    // Opens the offer of these goods; the tile follows its rerolls.
    template <class Popup, class Goods>
    void OpenOffer(const Goods& goods) {
        if (IsDragging()) return;
        if (const auto popup = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Popup>())
            popup->Setup(goods, {this, [this] { UpdateUI(); }});
    }

    engine::Ref<engine::SceneObject> _tfmContainingWeaponModelUI;

private:
    engine::Ref<engine::SceneObject> mWeaponModel;
};

}  // namespace Zorvan3D::inline UI
