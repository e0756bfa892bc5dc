/*
 * Keeps each gear's save data under keys built from a fixed prefix and the gear id. Ownership, the
 * owned list, bonus membership and bonus rarity go through the shared Stored::GEARS family, while
 * configuration ids, attribute rolls, the new flag and the bonus ids are read and written here
 * directly. The two sides meet in the key builders, which GEARS holds as function pointers. A
 * bonus id has to be stored before its rarity, because GEARS drops a rarity whose bonus is in no
 * slot.
 */
#include "core/save/save_and_load_data_manager.h"
#include "core/save/stored_items.h"
#include "core/save/stored_values.h"
#include "engine/base/text.h"

namespace Zorvan3D::inline Manager {

namespace {

// Inclusive limit: a rarity of 4 is stored and a rarity of 5 is dropped.
constexpr int MAX_BONUS_RARITY = 4;

}  // namespace

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForOwnershipStatusOfGear(const std::string& gearID) {
    // The prefix is part of the save format, so changing it would leave existing saves unread
    // under the old key.
    return "gear_own_state_" + gearID;
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForConfigurationsIDOfGear(const std::string& gearID) {
    return "gear_config_id_" + gearID;
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForAllowanceOfGearAttributes(const std::string& gearID) {
    return "gear_allowance_att_" + gearID;
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForAllowanceOfGearSpecialAttributes(const std::string& gearID) {
    return "gear_alw_spec_att_" + gearID;
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForFlagStatusOfNewGear(const std::string& gearID) {
    return "nof_new_gear_" + gearID;
}

// The argument order has to match ItemFamily::bonusKey, which calls this through a pointer. Order
// 1 of gear "g7" becomes "gear_ab_bonus_1_g7".
std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForGearAbilityBonus(int order, const std::string& gearID) {
    return engine::Format("gear_ab_bonus_{}_{}", order, gearID);
}

// The key holds the bonus id, not the slot order, so a rarity stays with its bonus whichever slot
// that bonus sits in.
std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForRarityOfGearAbilityBonus(int bonusID, const std::string& gearID) {
    return engine::Format("gear_ab_rarity_{}_{}", bonusID, gearID);
}

bool Zorvan3D_SaveAndLoadDataManager::HasOwnedGear(const std::string& gearID) const {
    return Stored::GEARS.IsOwned(gearID);
}

std::vector<std::string> Zorvan3D_SaveAndLoadDataManager::GetListOwnedGears() const {
    return Stored::GEARS.List();
}

void Zorvan3D_SaveAndLoadDataManager::UpdateOwnershipStatusForGear(const std::string& gearID, int compareValue) {
    // A wrong compare value leaves the save untouched and reports nothing, so a caller that must
    // know the outcome has to ask HasOwnedGear afterwards.
    if (compareValue == GetSecurityCompareValueInRuntimeFor_OwnGear()) Stored::GEARS.Own(gearID);
}

void Zorvan3D_SaveAndLoadDataManager::RemoveOwnershipStatusForGear(const std::string& gearID) {
    Stored::GEARS.Disown(gearID);
    // Disown has already cleared the ownership, list entry, bonuses, rarities and backpack slots;
    // these four keys are known only here. A new key kept per gear belongs in this list, or its
    // value would outlive the gear and return if the same id were owned again. The loop needs
    // builders that share one signature, which is why the two-argument bonus keys are not among
    // them.
    for (const auto keyOf : {GetKeyForAllowanceOfGearAttributes, GetKeyForAllowanceOfGearSpecialAttributes,
                             GetKeyForConfigurationsIDOfGear, GetKeyForFlagStatusOfNewGear}) {
        Stored::Erase(keyOf(gearID));
    }
}

int Zorvan3D_SaveAndLoadDataManager::GetConfigurationIDForGear(const std::string& gearID) const {
    // Stored as a plain integer, unlike the protected bonus ids, so the reader and the writer have
    // to keep using the same kind of call.
    return Stored::Int(GetKeyForConfigurationsIDOfGear(gearID));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateConfigurationIDForGear(const std::string& gearID, int configurationID) {
    Stored::SetInt(GetKeyForConfigurationsIDOfGear(gearID), configurationID);
}

std::optional<AllowanceOfGearAttributes> Zorvan3D_SaveAndLoadDataManager::GetAllowanceOfGearAttributes(
    const std::string& gearID) const {
    return Stored::FindRecord<AllowanceOfGearAttributes>(GetKeyForAllowanceOfGearAttributes(gearID));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateAllowanceOfGearAttributes(const std::string& gearID,
                                                                      const AllowanceOfGearAttributes& rolls) {
    Stored::SetRecord(GetKeyForAllowanceOfGearAttributes(gearID), rolls);
}

std::optional<AllowanceOfGearSpecialAttributes> Zorvan3D_SaveAndLoadDataManager::GetAllowanceOfGearSpecialAttributes(
    const std::string& gearID) const {
    return Stored::FindRecord<AllowanceOfGearSpecialAttributes>(GetKeyForAllowanceOfGearSpecialAttributes(gearID));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateAllowanceOfGearSpecialAttributes(
    const std::string& gearID, const AllowanceOfGearSpecialAttributes& rolls) {
    Stored::SetRecord(GetKeyForAllowanceOfGearSpecialAttributes(gearID), rolls);
}

bool Zorvan3D_SaveAndLoadDataManager::HasSetupSpecialAttributesForGear(const std::string& gearID) const {
    // Tests that the key exists without reading the record.
    return Stored::Has(GetKeyForAllowanceOfGearSpecialAttributes(gearID));
}

bool Zorvan3D_SaveAndLoadDataManager::IsNewGear(const std::string& gearID) const {
    // The presence of the key is the flag, whatever value it holds.
    return Stored::Has(GetKeyForFlagStatusOfNewGear(gearID));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateFlagStatusOfNewGear(bool isNew, const std::string& gearID) {
    Stored::SetFlag(GetKeyForFlagStatusOfNewGear(gearID), isNew);
}

std::optional<int> Zorvan3D_SaveAndLoadDataManager::TryToGetAbilityBonusIDOfGear(int order,
                                                                                 const std::string& gearID) const {
    // An empty result means that no bonus is found for this order, which keeps it apart from a
    // bonus whose id is 0.
    return Stored::FindProtected(GetKeyForGearAbilityBonus(order, gearID));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateAbilityBonusIDForGear(int order, int stars, int bonusID,
                                                                  const std::string& gearID, bool isReplace) {
    // Integer division adds a slot at every second star: 3 stars give 1 + 2 = 3 slots, 4 and 5
    // stars give 4. Up to 7 stars the result stays within the five slots that ItemFamily scans and
    // clears.
    const int bonusSlots = stars / 2 + 2;
    // Orders count from 0, so with 4 slots the orders 0 to 3 are accepted and order 4 is ignored
    // without a message.
    if (order < bonusSlots) Stored::SetProtectedOnce(GetKeyForGearAbilityBonus(order, gearID), bonusID, isReplace);
}

bool Zorvan3D_SaveAndLoadDataManager::HasOwnedAblityBonusForThisGear(const std::string& gearID, int bonusID) const {
    return Stored::GEARS.HasBonus(gearID, bonusID);
}

std::optional<int> Zorvan3D_SaveAndLoadDataManager::TryToGetRarityOfGearAbilityBonus(int bonusID,
                                                                                     const std::string& gearID) const {
    // The result is empty when the bonus is in none of the gear's slots, even if a rarity is still
    // stored under its key.
    return Stored::GEARS.FindRarity(gearID, bonusID);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateRarityOfGearAbilityBonus(int bonusID, int rarity, const std::string& gearID,
                                                                     bool isReplace) {
    if (rarity <= MAX_BONUS_RARITY) Stored::GEARS.SetRarity(gearID, bonusID, rarity, isReplace);
}

}  // namespace Zorvan3D::inline Manager
