// Putting a weapon or a gear into a slot of the backpack on show, by choosing the slot or by its kind, and taking it
// out again.

#include <algorithm>

#include "core/flow/backbutton_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/collider_2d.h"
#include "home/inventory/gear_detail_ui.h"
#include "home/inventory/inventory_ui.h"
#include "home/inventory/weapon_detail_ui.h"
#include "home/item_popups/compare_weapon_popup_ui.h"
#include "home/item_popups/confirm_upgrade_or_use_weapon_popup.h"
#include "home/item_popups/confirm_use_or_remove_gear_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float FLY_INTO_SLOT_SECONDS = 0.2f;
constexpr float SETTLE_SECONDS = 0.2f;

}  // namespace

// A gear needs no choice of slot: the first tile whose kind matches takes it. Both flags are
// therefore up before the flight starts, and the routine started by EquipGearForCurrentBackpack
// lowers the replacing flag at its end. An invalid gear returns before any flag changes.
void Zorvan3D_InventoryUI::CheckAndShowUIForEquipGearForCurrentBackpack(const Zorvan3D_GearInfo& gearInfo,
                                                                        engine::Vector3 posOfGearDetailsUINeedToEquip) {
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(gearInfo)) return;
    // One equip at a time, as for a weapon: a gear that came while another item flies in or waits for its slot would
    // take the choice of slot from it.
    if (mIsReplacingWeaponOrGearForBackpack) return;
    mIsSelectedToReplaceWeaponOrGearForBackpack = false;
    mIsReplacingWeaponOrGearForBackpack = true;
    const GearKind kind = gearInfo.GearConfigurations()->GearKind();
    const auto slot = std::ranges::find(_listEquipGearDetailUIs, kind, &EquipGearDetailUI::_gearKind);
    if (slot == _listEquipGearDetailUIs.end()) return;
    // The floating tile has to be active before the equip starts, because
    // WaitForEquipGearAnimation flies only a tile that shows.
    _tempGearDetailUI->Object().SetActive(true);
    _tempGearDetailUI->Setup(gearInfo, false);
    // Marks the slot as already chosen, so that OnClickBackpackSlot ignores taps while the tile
    // flies.
    mIsSelectedToReplaceWeaponOrGearForBackpack = true;
    EquipGearForCurrentBackpack(gearInfo, slot->_backpackSlot, posOfGearDetailsUINeedToEquip);
}

// A tap means one of three things. While an item is being placed, it chooses the slot for it; with
// the compare popup showing, a tapped weapon goes into the comparison; otherwise it opens the
// bubble for the item in that slot. The flags are tested first, so an item in flight blocks the
// other two.
void Zorvan3D_InventoryUI::OnClickBackpackSlot(WeaponBackpackSlot backpackSlot, bool isClickOnWeapon) {
    if (mIsReplacingWeaponOrGearForBackpack) {
        // The replacing flag stays up until the routine ends, so a second tap during the flight
        // would otherwise store the same item in another slot as well.
        if (mIsSelectedToReplaceWeaponOrGearForBackpack) return;
        mIsSelectedToReplaceWeaponOrGearForBackpack = true;
        // The slot is chosen now, so this screen's back actions go: the back key must no longer
        // take back a choice that is being carried out.
        Zorvan3D_BackbuttonManager::DropActionsOf(*this);
        // Only a floating item that shows is placed: a hidden one still holds the item of an earlier equip.
        if (isClickOnWeapon && _tempWeaponDetailUI->Object().IsActive()) {
            EquipWeaponForCurrentBackpack(_tempWeaponDetailUI->GetUsingWeaponInfo(), backpackSlot,
                                          GetPositionToShowEquippingWeapon());
        } else if (!isClickOnWeapon && _tempGearDetailUI->Object().IsActive()) {
            EquipGearForCurrentBackpack(_tempGearDetailUI->GetUsingGearInfo(), backpackSlot,
                                        GetPositionToShowEquippingWeapon());
        }
        return;
    }
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (isClickOnWeapon) {
        const auto weapon = mDicContainsUsingWeaponsForCurrentBackpack.find(backpackSlot);
        const auto slot =
            std::ranges::find(_listEquipWeaponDetailUIs, backpackSlot, &EquipWeaponDetailUI::_weaponBackpackSlot);
        // An empty slot has no entry in the dictionary, so a tap on it does nothing.
        if (weapon == mDicContainsUsingWeaponsForCurrentBackpack.end() || slot == _listEquipWeaponDetailUIs.end()) {
            return;
        }
        // The popup is only looked up here, not opened, so that a tap reaches the comparison just
        // when one is already on screen.
        if (const auto compare = popups->GetPopupComponent<Zorvan3D_CompareWeaponPopupUI>();
            compare && compare->IsShowing()) {
            compare->SetupCompareWeapon(weapon->second);
            return;
        }
        const auto bubble = popups->ShowAndGetPopupComponent<Zorvan3D_ConfirmUpgradeOrUseWeaponPopup>(true, true);
        if (!bubble) return;
        const engine::Ref<engine::SceneObject> card = &slot->_weaponDetailUI->Object();
        bubble->Object().SetPosition(card->Position());
        bubble->SetWeaponDetailUINeedToFollow(card);
        // The bubble is told the slot as well as the weapon, as removal goes by slot:
        // RemoveEquipedWeaponFromBackpack takes nothing else.
        bubble->SetCurrentWeaponBackpackSlotNeedToRemove(backpackSlot);
        bubble->Setup(weapon->second, false);
        SetupWeaponForShowOnAgentPopup(weapon->second.WeaponConfiguration());
        return;
    }
    const auto gear = mDicContainsUsingGearsForCurrentBackpack.find(backpackSlot);
    const auto slot = std::ranges::find(_listEquipGearDetailUIs, backpackSlot, &EquipGearDetailUI::_backpackSlot);
    if (gear == mDicContainsUsingGearsForCurrentBackpack.end() || slot == _listEquipGearDetailUIs.end()) return;
    if (const auto bubble = popups->ShowAndGetPopupComponent<Zorvan3D_ConfirmUseOrRemoveGearPopup>(true, true)) {
        const engine::Ref<engine::SceneObject> tile = &slot->_gearDetailUI->Object();
        bubble->Object().SetPosition(tile->Position());
        bubble->SetGearDetailUINeedToFollow(tile);
        bubble->SetCurrentGearBackpackSlotNeedToRemove(backpackSlot);
        bubble->Setup(gear->second, false);
    }
    PerformAnimationForShowOffGear();
}

// The save manager gets the new weapon before the routine starts, so the stored choice does not
// depend on the animation running to its end. The card is only needed for the flight and the
// redraw.
void Zorvan3D_InventoryUI::EquipWeaponForCurrentBackpack(const Zorvan3D_WeaponInfo& weaponInfo, WeaponBackpackSlot slot,
                                                         engine::Vector3 posAppearForTempWeaponDetailsUI) {
    SetShown(_tfmHintToChooseSlot, false);
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateUsingWeaponForBackpackSlot(slot, UsingIndexOfBackpack(),
                                                                                weaponInfo.WeaponID(), true);
    const auto card = std::ranges::find(_listEquipWeaponDetailUIs, slot, &EquipWeaponDetailUI::_weaponBackpackSlot);
    // A slot without a card passes null, as the end iterator must not be dereferenced. The routine
    // then skips the flight and the filling but still does its closing steps.
    StartRoutine(WaitForEquipWeaponAnimation(weaponInfo,
                                             card == _listEquipWeaponDetailUIs.end() ? nullptr : card->_weaponDetailUI,
                                             posAppearForTempWeaponDetailsUI));
}

// Works as for a weapon, with the tile found by slot even when the caller had already found it by
// kind. The hint to choose a slot is left alone here.
void Zorvan3D_InventoryUI::EquipGearForCurrentBackpack(const Zorvan3D_GearInfo& gearInfo, WeaponBackpackSlot slot,
                                                       engine::Vector3 posAppearForTempGearDetailsUI) {
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateUsingGearForBackpackSlot(slot, UsingIndexOfBackpack(),
                                                                              gearInfo.GearID(), true);
    const auto tile = std::ranges::find(_listEquipGearDetailUIs, slot, &EquipGearDetailUI::_backpackSlot);
    StartRoutine(WaitForEquipGearAnimation(gearInfo,
                                           tile == _listEquipGearDetailUIs.end() ? nullptr : tile->_gearDetailUI,
                                           posAppearForTempGearDetailsUI));
}

// The weapon is taken by value because the routine goes on after its caller has returned; the
// caller's reference may point into the floating card, which can be set up anew in the meantime.
engine::Routine Zorvan3D_InventoryUI::WaitForEquipWeaponAnimation(Zorvan3D_WeaponInfo weaponInfo,
                                                                  engine::Ref<Zorvan3D_WeaponDetailUI> slotCard,
                                                                  engine::Vector3 posAppearForTempWeaponDetailsUI) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    // The flight needs both ends: a floating card that shows and a slot card to land on. Without
    // either, the routine goes straight to the wait.
    if (_tempWeaponDetailUI->Object().IsActive() && slotCard) {
        const engine::Ref<engine::SceneObject> floating = &_tempWeaponDetailUI->Object();
        floating->SetPosition(posAppearForTempWeaponDetailsUI);
        // The tween runs on its own while the routine waits below. Its completion stops the
        // wiggling and hides the floating card, so the card stays visible right up to its arrival.
        engine::TweenPosition(floating, slotCard->Object().Position(), FLY_INTO_SLOT_SECONDS)
            .OnComplete(this, [this, floating] {
                StopWiggling();
                floating->SetActive(false);
            });
    }
    co_await engine::Seconds(SETTLE_SECONDS);
    if (Zorvan3D_GameUtils::IsValidForWeaponInfo(weaponInfo) && slotCard) {
        // This reference stays good for the calls below, as it points into the routine's own copy
        // of the weapon.
        const std::string& id = weaponInfo.WeaponID();
        slotCard->Setup(weaponInfo, save->GetWeaponUpgradeLevel(id),
                        weaponInfo.WeaponConfiguration()->GetMaxUpgradeLevel(), save->GetWeaponRankingLevel(id),
                        save->GetWeaponLimitBreakLevel(id));
        ShowOffWeapon(false, weaponInfo.WeaponConfiguration());
    }
    // Reached with or without a slot card. If the flag stayed up,
    // CheckAndShowUIForEquipGearForCurrentBackpack would turn away every later gear and slot taps
    // would no longer open bubbles.
    mIsReplacingWeaponOrGearForBackpack = false;
    OnSwitchBackpack(UsingIndexOfBackpack());
}

// By value for the same reason as the weapon: OnClickBackpackSlot passes the gear straight from
// the floating tile. On landing only the tile is hidden, with no wiggling to stop.
engine::Routine Zorvan3D_InventoryUI::WaitForEquipGearAnimation(Zorvan3D_GearInfo gearInfo,
                                                                engine::Ref<Zorvan3D_GearDetailUI> slotTile,
                                                                engine::Vector3 posAppearForTempGearDetailsUI) {
    if (_tempGearDetailUI->Object().IsActive() && slotTile) {
        const engine::Ref<engine::SceneObject> floating = &_tempGearDetailUI->Object();
        floating->SetPosition(posAppearForTempGearDetailsUI);
        engine::TweenPosition(floating, slotTile->Object().Position(), FLY_INTO_SLOT_SECONDS)
            .OnComplete(this, [floating] { floating->SetActive(false); });
    }
    co_await engine::Seconds(SETTLE_SECONDS);
    if (Zorvan3D_GameUtils::IsValidForGearInfo(gearInfo) && slotTile) slotTile->Setup(gearInfo, false);
    mIsReplacingWeaponOrGearForBackpack = false;
    OnSwitchBackpack(UsingIndexOfBackpack());
}

void Zorvan3D_InventoryUI::StopWiggling() {
    SetShown(_tfmHintToChooseSlot, false);
    for (const EquipWeaponDetailUI& slot : _listEquipWeaponDetailUIs) {
        const engine::Ref<engine::SceneObject> card = &slot._weaponDetailUI->Object();
        // The tweens are finished before the angle is reset: a tween still running, or one jumping
        // to its end value, would overwrite the upright angle if the two lines were swapped.
        engine::CompleteTweens(card);
        card->SetLocalEulerAngles(engine::Vector3(0.f));
    }
}

// Clears the slot in the save, in the dictionary and on its card, and only then refreshes the
// backpack, so that all three agree by that time. A slot that holds nothing returns at once,
// without touching the save.
void Zorvan3D_InventoryUI::RemoveEquipedWeaponFromBackpack(WeaponBackpackSlot weaponBackpackSlot) {
    if (!mDicContainsUsingWeaponsForCurrentBackpack.contains(weaponBackpackSlot)) return;
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateUsingWeaponForBackpackSlot(weaponBackpackSlot,
                                                                                UsingIndexOfBackpack(), "", false);
    // Until the refresh, OnClickBackpackSlot goes by this dictionary: a leftover entry would open
    // a bubble for a weapon that is gone.
    mDicContainsUsingWeaponsForCurrentBackpack.erase(weaponBackpackSlot);
    const auto card =
        std::ranges::find(_listEquipWeaponDetailUIs, weaponBackpackSlot, &EquipWeaponDetailUI::_weaponBackpackSlot);
    if (card != _listEquipWeaponDetailUIs.end()) card->_weaponDetailUI->SetEmpty();
    ShowOffWeapon(true, nullptr);
    OnSwitchBackpack(UsingIndexOfBackpack());
}

// Same order as for a weapon, but the shown-off weapon is left as it is, since taking out a gear
// does not change it.
void Zorvan3D_InventoryUI::RemoveEquipedGearFromBackpack(WeaponBackpackSlot backpackSlot) {
    if (!mDicContainsUsingGearsForCurrentBackpack.contains(backpackSlot)) return;
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateUsingGearForBackpackSlot(backpackSlot, UsingIndexOfBackpack(), "",
                                                                              false);
    mDicContainsUsingGearsForCurrentBackpack.erase(backpackSlot);
    const auto tile = std::ranges::find(_listEquipGearDetailUIs, backpackSlot, &EquipGearDetailUI::_backpackSlot);
    if (tile != _listEquipGearDetailUIs.end()) tile->_gearDetailUI->SetEmpty();
    OnSwitchBackpack(UsingIndexOfBackpack());
}

void Zorvan3D_InventoryUI::CheckForCancelReplaceWeaponFromBackpack() {
    if (!mIsReplacingWeaponOrGearForBackpack) return;
    const auto touch = engine::Input::FirstTouch();
    // Only the first moment of a touch counts, so a finger that is held, moved or lifted does not
    // cancel, including one already down when the replacing began.
    if (!touch || touch->phase != engine::TouchPhase::Began || !engine::Camera::Main()) return;
    // A touch that hits a collider on the UI layers is left to whatever lies there, such as a slot
    // about to be chosen.
    if (engine::Collider2D::At(touch->position, _layerMaskForUI)) return;
    CancelChoosingSlot();
}

// Nothing is stored: a touch beside the slots or the back key only takes back the choice of a slot.
void Zorvan3D_InventoryUI::CancelChoosingSlot() {
    Zorvan3D_BackbuttonManager::DropActionsOf(*this);
    mIsReplacingWeaponOrGearForBackpack = false;
    SetShown(_tempWeaponDetailUI, false);
    StopWiggling();
    RefreshBothLists();
}

}  // namespace Zorvan3D::inline UI
