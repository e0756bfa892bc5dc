// The tutorial's steps on the inventory page.

#include "economy/tutorial/ui_tutorial.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "home/inventory/inventory_ui.h"
#include "home/inventory/weapon_detail_ui.h"
#include "home/item_popups/confirm_upgrade_or_use_weapon_popup.h"
#include "ui/popups/popup_manager.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float CHOSEN_TAB_RISE = 0.25f;  // of its height, with room for the finger's tip

// The list keeps the cards that it has no weapon for, hidden, and a hidden card gives nothing to equip.
engine::Ref<Zorvan3D_WeaponDetailUI> FirstCard() {
    const auto inventory = engine::Find<Zorvan3D_InventoryUI>();
    const auto card = inventory ? inventory->GetFirstWeaponDetailUI() : nullptr;
    return card && card->Object().IsActive() ? card : nullptr;
}

// In pixels from the foot of the screen, and as high as it stands once it is chosen and grows.
float TopOnScreen(const engine::SceneObject& tab) {
    const auto rectangle = tab.GetComponent<engine::RectTransform>();
    if (!rectangle) return engine::Canvas::ScreenPointOf(tab, tab.Position()).y;
    const auto corners = rectangle->WorldCorners();
    const float foot = engine::Canvas::ScreenPointOf(tab, corners[0]).y;
    const float top = engine::Canvas::ScreenPointOf(tab, corners[1]).y;
    return top + (top - foot) * CHOSEN_TAB_RISE;
}

}  // namespace

engine::Ref<engine::SceneObject> Zorvan3D_UITutorial::FirstWeaponCard() const {
    const auto card = FirstCard();
    return card ? &card->Object() : nullptr;
}

// Taken before the bubble opens, since it pops in from nothing.
void Zorvan3D_UITutorial::OpenInventoryCard() {
    const auto bubble = engine::Find<Zorvan3D_ConfirmUpgradeOrUseWeaponPopup>(engine::Inactive::Include);
    const float reach = bubble ? bubble->ReachBelowCard() : 0.f;
    if (const auto card = FirstCard()) card->OnClickOnThisUI();
    BringInventoryCardClearOfTabs(reach);
}

// Below the hero and the backpack the first card can lie under the bottom tabs, where a thumb cannot reach it, and so
// can the bubble that it opens below itself. The list goes down only as far as each needs in its turn, so that the
// page first shows the hero above the card.
void Zorvan3D_UITutorial::BringInventoryCardClearOfTabs(float reachBelow) const {
    const auto inventory = engine::Find<Zorvan3D_InventoryUI>();
    const auto card = FirstCard();
    const auto tab = GetTransformMissionTutorial(MissionTutorial::ClickOnInventory);
    if (inventory && card && tab)
        inventory->ScrollListViewOfInventoryToShow(card->Object(), reachBelow, TopOnScreen(*tab));
}

// The bubble equips the weapon of the card that set it up, and holds none when no card has.
void Zorvan3D_UITutorial::UseWeapon() {
    const auto bubble = engine::Find<Zorvan3D_ConfirmUpgradeOrUseWeaponPopup>(engine::Inactive::Include);
    if (!bubble || !bubble->HoldsWeapon())
        return engine::LogWarning("The home tutorial finds no weapon in the bubble to equip, and goes on");
    const auto popup =
        Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ConfirmUpgradeOrUseWeaponPopup>(true, true);
    if (popup) popup->OnConfirmToUseWeapon();
}

}  // namespace Zorvan3D::inline UI
