/*
 * Gathers the weapons and gears that the slot cards and tiles hold into arrays of four and hands
 * them to the two total combat power popups. Both popup methods gather afresh on every call, so
 * they show what the slots hold at that moment. The total in the text field is read back from the
 * effect popup, not computed here.
 */
#include "core/utils/texts.h"
#include "engine/ui/text.h"
#include "home/inventory/gear_detail_ui.h"
#include "home/inventory/inventory_ui.h"
#include "home/inventory/total_combat_power_effect_ui.h"
#include "home/inventory/total_combat_power_ui.h"
#include "home/inventory/weapon_detail_ui.h"
#include "ui/popups/popup_manager.h"

namespace Zorvan3D::inline UI {

// Valid weapons are packed to the front: with only the first and third card filled, they land in
// entries 0 and 1, and entries 2 and 3 stay default-constructed.
std::array<Zorvan3D_WeaponInfo, 4> Zorvan3D_InventoryUI::EquippedWeaponsOnSlotCards() const {
    std::array<Zorvan3D_WeaponInfo, 4> weapons;
    std::size_t count = 0;
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        // Keeps the write below inside the array if the list has more than four cards.
        if (count == weapons.size()) continue;
        const Zorvan3D_WeaponInfo& weapon = slot._weaponDetailUI->GetUsingWeaponInfo();
        if (Zorvan3D_GameUtils::IsValidForWeaponInfo(weapon)) weapons[count++] = weapon;
    }
    return weapons;
}

std::array<Zorvan3D_GearInfo, 4> Zorvan3D_InventoryUI::EquippedGearsOnSlotTiles() const {
    std::array<Zorvan3D_GearInfo, 4> gears;
    std::size_t count = 0;
    for (const EquipGearDetailUI& slot : _listEquipGearDetailUIs) {
        if (count == gears.size()) continue;
        const Zorvan3D_GearInfo& gear = slot._gearDetailUI->GetUsingGearInfo();
        if (Zorvan3D_GameUtils::IsValidForGearInfo(gear)) gears[count++] = gear;
    }
    return gears;
}

void Zorvan3D_InventoryUI::SetupEquippedWeaponForTotalCPEffect(bool isShowEffectCountDown) {
    const auto effect =
        Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_TotalCombatPowerEffectUI>(false, true);
    effect->SetupWeaponsAndGearsInfo(EquippedWeaponsOnSlotCards(), EquippedGearsOnSlotTiles(), isShowEffectCountDown);
    // Read only after the effect has been given the items, since the total comes from it.
    _textTotalCP->SetText(Zorvan3D_GameUtils::GetValueShowInUI(effect->GetEquippedWeponAndGearTotalCP()));
}

void Zorvan3D_InventoryUI::OnShowDetailsForTotalCP() {
    if (mIsReplacingWeaponOrGearForBackpack) return;
    // The tutorial is optional: without one, nothing is held back here.
    if (_homeScreenTutorial && _homeScreenTutorial->IsActiveInHierarchy()) return;
    const auto breakdown =
        Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_TotalCombatPowerUI>(false, true);
    breakdown->Setup(EquippedWeaponsOnSlotCards(), EquippedGearsOnSlotTiles());
    breakdown->Object().SetActive(true);
}

}  // namespace Zorvan3D::inline UI
