/*
 * Saves which weapon sits behind a loadout button, which weapons and gears fill the backpack
 * slots, which backpack is in use, how many items the inventories may hold and whether weapons
 * drop during play. The methods keep no state of their own here: they build or pick a key and
 * leave reading and writing to the Stored functions. Weapons and gears run in parallel, through
 * Stored::WEAPONS and Stored::GEARS, and the space checks compare the limits of these with the
 * collections of the two item managers. Those checks dereference the managers' Instance, so both
 * must exist by then.
 */
#include "core/items/gear_manager.h"
#include "core/items/weapon_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/save/stored_items.h"
#include "core/save/stored_values.h"
#include "core/utils/enumerations.h"
#include "engine/base/text.h"

namespace Zorvan3D::inline Manager {

namespace {

using Zorvan3D_GameUtils::GetEnumIndex;
using Zorvan3D_GameUtils::GetEnumLength;

constexpr auto USING_BACKPACK_KEY = "using_backpack";
// Present while weapon drops are switched off.
constexpr auto NO_WEAPON_DROPS_KEY = "drop_weapon_in_gameplay";

}  // namespace

// A button that the enumeration does not name is the last one.
std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForUsingWeapon(LoadoutButton button) {
    const int index = GetEnumIndex(button);
    return engine::Format("using_weapon_{}", index < 0 ? GetEnumLength<LoadoutButton>() - 1 : index);
}

// A slot that the enumeration does not name has no key: the empty text.
std::string Zorvan3D_SaveAndLoadDataManager::GetKeyOfWeaponUsingForBackpackSlot(WeaponBackpackSlot slot, int backpack) {
    const int index = GetEnumIndex(slot);
    // Slot index and backpack are joined without a separator, so slot 1 of backpack 2 gives
    // wp_backpack_slot_12. The keys stay distinct as long as the backpack number has a single
    // digit.
    return index < 0 ? "" : engine::Format("wp_backpack_slot_{}{}", index, backpack);
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyOfGearUsingForBackpackSlot(WeaponBackpackSlot slot, int backpack) {
    const int index = GetEnumIndex(slot);
    return index < 0 ? "" : engine::Format("gear_backpack_slot_{}{}", index, backpack);
}

std::string Zorvan3D_SaveAndLoadDataManager::GetIdOfUsingWeapon(LoadoutButton button) const {
    const std::string weaponID = Stored::Text(GetKeyForUsingWeapon(button));
    // Ownership is checked again on reading, so a stored weapon that is no longer owned reads as
    // no weapon, while its entry stays in the save.
    return HasOwnedWeapon(weaponID) ? weaponID : "";
}

void Zorvan3D_SaveAndLoadDataManager::UpdateUsingWeapon(LoadoutButton button, const std::string& weaponID) {
    // An unowned weapon is ignored without a report, and the button keeps the weapon it had.
    if (HasOwnedWeapon(weaponID)) Stored::SetText(GetKeyForUsingWeapon(button), weaponID);
}

void Zorvan3D_SaveAndLoadDataManager::RemoveUsingWeapon(LoadoutButton button) {
    Stored::Erase(GetKeyForUsingWeapon(button));
}

std::string Zorvan3D_SaveAndLoadDataManager::GetIDOfUsingWeaponForBackpackSlot(WeaponBackpackSlot slot,
                                                                               int backpack) const {
    // Unlike GetIdOfUsingWeapon, this returns the stored text as it is, without asking whether the
    // weapon is still owned.
    return Stored::Text(GetKeyOfWeaponUsingForBackpackSlot(slot, backpack));
}

std::string Zorvan3D_SaveAndLoadDataManager::GetIDOfUsingGearForBackpackSlot(WeaponBackpackSlot slot,
                                                                             int backpack) const {
    return Stored::Text(GetKeyOfGearUsingForBackpackSlot(slot, backpack));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateUsingWeaponForBackpackSlot(WeaponBackpackSlot slot, int backpack,
                                                                       const std::string& weaponID, bool isUse) {
    Stored::WEAPONS.SetSlot(slot, backpack, weaponID, isUse);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateUsingGearForBackpackSlot(WeaponBackpackSlot slot, int backpack,
                                                                     const std::string& gearID, bool isUse) {
    Stored::GEARS.SetSlot(slot, backpack, gearID, isUse);
}

std::optional<WeaponBackpackSlot> Zorvan3D_SaveAndLoadDataManager::HasUsedWeaponForBackpack(const std::string& weaponID,
                                                                                            int backpack) const {
    return Stored::WEAPONS.FindSlot(weaponID, backpack);
}

std::optional<WeaponBackpackSlot> Zorvan3D_SaveAndLoadDataManager::HasUsedGearForBackpack(const std::string& gearID,
                                                                                          int backpack) const {
    return Stored::GEARS.FindSlot(gearID, backpack);
}

bool Zorvan3D_SaveAndLoadDataManager::HasUsedGearForBackpack(const std::string& gearID) const {
    // Backpacks are numbered from 0 to BACKPACK_COUNT - 1. The search ends at the first one that
    // holds the gear, in whichever slot.
    for (int backpack = 0; backpack < BACKPACK_COUNT; ++backpack) {
        if (HasUsedGearForBackpack(gearID, backpack)) return true;
    }
    return false;
}

// Read whole, not by its low byte, as the weapon levels are: the game writes only the three backpacks' indices.
int Zorvan3D_SaveAndLoadDataManager::GetIndexOfUsingBackpack() const {
    return Stored::Protected(USING_BACKPACK_KEY);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateIndexOfUsingBackpack(int backpack) {
    Stored::SetProtected(USING_BACKPACK_KEY, backpack);
}

int Zorvan3D_SaveAndLoadDataManager::GetAmountLimitSlotsForWeaponInventory() const {
    return Stored::WEAPONS.Limit();
}

int Zorvan3D_SaveAndLoadDataManager::GetAmountLimitSlotsForGearInventory() const {
    return Stored::GEARS.Limit();
}

void Zorvan3D_SaveAndLoadDataManager::UpdateAmountLimitSlotForWeaponInventory(int newAmountSlots, bool isIncrease) {
    // The number is the new total, not the slots to add. With isIncrease false nothing is written,
    // so this call cannot lower the limit.
    if (isIncrease) Stored::SetProtected(Stored::WEAPONS.limitKey, newAmountSlots);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateAmountLimitSlotForGearInventory(int newAmountSlots, bool isIncrease) {
    if (isIncrease) Stored::SetProtected(Stored::GEARS.limitKey, newAmountSlots);
}

// The owned items are counted whole, as the limit is: a count taken as a byte would find room again at 256.
bool Zorvan3D_SaveAndLoadDataManager::IsEnoughSpaceForReceiveNewWeaponInGamePlay() const {
    // The comparison is strict because room is needed for one more item: with a limit of 20, 19
    // owned weapons pass and 20 do not. std::ssize keeps the count signed, like the limit it is
    // compared with.
    return std::ssize(Zorvan3D_WeaponManager::Instance->GetCollectionOwnedWeapons()) <
           GetAmountLimitSlotsForWeaponInventory();
}

bool Zorvan3D_SaveAndLoadDataManager::IsEnoughSpaceForReceiveNewGearInGamePlay() const {
    return std::ssize(Zorvan3D_GearManager::Instance->CollectionOwnedGears()) < GetAmountLimitSlotsForGearInventory();
}

bool Zorvan3D_SaveAndLoadDataManager::CanDropWeaponInGamePlay() const {
    return !Stored::Has(NO_WEAPON_DROPS_KEY);
}

void Zorvan3D_SaveAndLoadDataManager::SetDropWeaponInGamePlay(bool isEnabled) {
    // The flag is stored inverted, so a save without the key allows drops.
    Stored::SetFlag(NO_WEAPON_DROPS_KEY, !isEnabled);
}

}  // namespace Zorvan3D::inline Manager
