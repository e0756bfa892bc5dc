#include "core/utils/managers.h"
#include "engine/scene/scene.h"
#include "home/inventory/inventory_ui.h"
#include "home/inventory/total_combat_power_effect_ui.h"
#include "home/inventory/weapon_ranking_ui.h"
#include "home/item_popups/compare_weapon_popup_ui.h"
#include "home/weapon_detail/weapon_detail_popup_ui.h"
#include "ui/popups/popup_manager.h"

// What the popup asks of the inventory page around it: the total power of the equipped set, the cards to refresh,
// the compare popup, and the rows of marks.
namespace Zorvan3D::inline UI {

namespace {

engine::Ref<Zorvan3D_TotalCombatPowerEffectUI> TotalPowerEffect() {
    return Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_TotalCombatPowerEffectUI>(false, true);
}

}  // namespace

void Zorvan3D_WeaponDetailPopupUI::TakeTotalCPBeforeUpgrade() {
    if (const auto effect = TotalPowerEffect()) mTotalCPBeforeUpgrade = effect->GetEquippedWeponAndGearTotalCP();
}

void Zorvan3D_WeaponDetailPopupUI::CheckAndShowChangedTotalCPEffect() {
    const auto effect = TotalPowerEffect();
    if (!effect) return;
    const int now = effect->GetEquippedWeponAndGearTotalCP();
    if (now != mTotalCPBeforeUpgrade) {
        effect->SetupIncreaseTotalCP(now, now - mTotalCPBeforeUpgrade, mTotalCPBeforeUpgrade < now);
    }
}

// The popup is a piece of the home screen, whose inventory page is always there.
void Zorvan3D_WeaponDetailPopupUI::RefreshInventoryCombatPower() {
    engine::Find<Zorvan3D_InventoryUI>()->SetupEquippedWeaponForTotalCPEffect(false);
}

void Zorvan3D_WeaponDetailPopupUI::RefreshInventoryAfterClose() {
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(mSelectedWeapon)) return;
    const auto inventory = engine::Find<Zorvan3D_InventoryUI>();
    inventory->UpdateDataWeaponShowInUI(mIdGunSelected);
    inventory->Setup();
}

void Zorvan3D_WeaponDetailPopupUI::CompareGun() {
    if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(mSelectedWeapon)) return;
    const auto compare =
        Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_CompareWeaponPopupUI>(false, true);
    if (!compare) return;
    OnClose();
    compare->SelectCurrentWeapon(mSelectedWeapon);
    compare->Object().SetActive(true);
    const auto inventory = engine::Find<Zorvan3D_InventoryUI>();
    inventory->RepositionForShowComparePopup();
    inventory->ShowWeaponInventoryUI(false);
}

void Zorvan3D_WeaponDetailPopupUI::ShowStageMarks(int stars, int limitBreak, int rank) {
    _starsRanking->Setup(stars, limitBreak);
    _rankRaking->Setup(limitBreak, rank);
}

void Zorvan3D_WeaponDetailPopupUI::HideRankMarks() {
    _rankRaking->Setup(0, 0);
}

}  // namespace Zorvan3D::inline UI
