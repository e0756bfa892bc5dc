// The tutorial's steps on the inventory page.

#include "economy/tutorial/ui_tutorial.h"
#include "engine/scene/scene.h"
#include "home/inventory/inventory_ui.h"
#include "home/inventory/weapon_detail_ui.h"
#include "home/item_popups/confirm_upgrade_or_use_weapon_popup.h"
#include "ui/popups/popup_manager.h"

namespace Zorvan3D::inline UI {

namespace {

engine::Ref<Zorvan3D_WeaponDetailUI> FirstCard() {
    const auto inventory = engine::Find<Zorvan3D_InventoryUI>();
    return inventory ? inventory->GetFirstWeaponDetailUI() : nullptr;
}

}  // namespace

engine::Ref<engine::SceneObject> Zorvan3D_UITutorial::FirstWeaponCard() const {
    const auto card = FirstCard();
    return card ? &card->Object() : nullptr;
}

void Zorvan3D_UITutorial::OpenInventoryCard() {
    if (const auto card = FirstCard()) card->OnClickOnThisUI();
}

void Zorvan3D_UITutorial::UseWeapon() {
    const auto popups = Zorvan3D_PopupManager::Instance;
    const auto popup =
        popups ? popups->ShowAndGetPopupComponent<Zorvan3D_ConfirmUpgradeOrUseWeaponPopup>(true, true) : nullptr;
    if (popup) popup->OnConfirmToUseWeapon();
}

}  // namespace Zorvan3D::inline UI
