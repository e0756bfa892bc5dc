/*
 * Stores what the save knows about each weapon, and the list of weapons lent for trial. Ownership,
 * the owned list, bonus membership and rarity are handed to Stored::WEAPONS, which calls back into
 * the key builders defined here; levels, configuration ids, rolls and the new flag go straight to
 * the store. Ownership, trial and level updates are ignored unless the caller brings the matching
 * runtime compare value. As with gears, a bonus id must be in a slot before its rarity can be
 * stored. The trial list is separate from ownership, so clearing one does not clear the other.
 */
#include "core/save/save_and_load_data_manager.h"
#include "core/save/stored_items.h"
#include "core/save/stored_values.h"
#include "engine/base/text.h"

namespace Zorvan3D::inline Manager {

namespace {

// One key holds the whole list of trial ids, not one key per weapon.
constexpr auto TRIAL_WEAPON_KEY = "trial_weapon_id";
constexpr char TRIAL_WEAPON_SEPARATOR = ' ';  // weapon ids never hold one

}  // namespace

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForOwnershipStatusOfWeapon(const std::string& weaponID) {
    // WEAPONS takes this builder by pointer, so ownership written through the family lands under
    // the same key as any direct use of the builder.
    return "weapon_own_state_" + weaponID;
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForUpgradeLevelOfWeapon(const std::string& weaponID) {
    return "weapon_upgrade_lv_" + weaponID;
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForRankingLevelOfWeapon(const std::string& weaponID) {
    return "weapon_ranking_lv_" + weaponID;
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForLimitBreakLevelOfWeapon(const std::string& weaponID) {
    return "weapon_limitbreak_lv_" + weaponID;
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForConfigurationsIDOfWeapon(const std::string& weaponID) {
    return "weapon_config_id_" + weaponID;
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForAllowanceOfWeaponAttributes(const std::string& weaponID) {
    return "weapon_allowance_att_" + weaponID;
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForFlagStatusOfNewWeapon(const std::string& weaponID) {
    return "nof_new_weapon_" + weaponID;
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForWeaponAbilityBonus(int order, const std::string& weaponID) {
    // The slot order precedes the weapon id, as ItemFamily::bonusKey expects: order 0 of "w4" is
    // "ablity_bonus_0_w4".
    return engine::Format("ablity_bonus_{}_{}", order, weaponID);
}

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForRarityOfWeaponAbilityBonus(int bonusID,
                                                                                 const std::string& weaponID) {
    // Keyed by bonus id, so two slots holding the same bonus on one weapon would share a single
    // rarity.
    return engine::Format("ab_rarity_{}_{}", bonusID, weaponID);
}

bool Zorvan3D_SaveAndLoadDataManager::HasOwnedWeapon(const std::string& weaponID) const {
    return Stored::WEAPONS.IsOwned(weaponID);
}

std::vector<std::string> Zorvan3D_SaveAndLoadDataManager::GetListOwnedWeapons() const {
    return Stored::WEAPONS.List();
}

void Zorvan3D_SaveAndLoadDataManager::UpdateOwnershipStatusForWeapon(const std::string& weaponID, int compareValue) {
    // Nothing is reported on a mismatch; HasOwnedWeapon shows whether the weapon was granted.
    if (compareValue == GetSecurityCompareValueInRuntimeFor_OwnWeapon()) Stored::WEAPONS.Own(weaponID);
}

void Zorvan3D_SaveAndLoadDataManager::RemoveOwnershipStatusForWeapon(const std::string& weaponID) {
    Stored::WEAPONS.Disown(weaponID);
    // These six values are outside the item family, so Disown does not reach them. Left behind, an
    // old level or configuration would apply again when the same id is next owned. A new
    // one-argument weapon key should be added here too. The trial list is not touched.
    for (const auto keyOf :
         {GetKeyForUpgradeLevelOfWeapon, GetKeyForRankingLevelOfWeapon, GetKeyForLimitBreakLevelOfWeapon,
          GetKeyForAllowanceOfWeaponAttributes, GetKeyForConfigurationsIDOfWeapon, GetKeyForFlagStatusOfNewWeapon}) {
        Stored::Erase(keyOf(weaponID));
    }
}

int Zorvan3D_SaveAndLoadDataManager::GetWeaponUpgradeLevel(const std::string& weaponID) const {
    return Stored::Protected(GetKeyForUpgradeLevelOfWeapon(weaponID));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateWeaponUpgradeLevel(const std::string& weaponID, int level,
                                                               int compareValue) {
    // Each of the three levels has its own compare value, so the one for upgrades does not open
    // ranking or limit break.
    if (compareValue != GetSecurityCompareValueInRuntimeFor_WeaponUpgradeLevel()) return;
    // All three weapon levels are written with RaiseProtected, not with the plain SetProtected.
    // Ownership is not checked, so a level can be stored for a weapon that is not owned.
    Stored::RaiseProtected(GetKeyForUpgradeLevelOfWeapon(weaponID), level);
}

// The ranking and limit-break levels are stored and compared whole, not by their low byte: no level reaches 256, and
// the two readings agree on every level the game writes.
int Zorvan3D_SaveAndLoadDataManager::GetWeaponRankingLevel(const std::string& weaponID) const {
    return Stored::Protected(GetKeyForRankingLevelOfWeapon(weaponID));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateWeaponRankingLevel(const std::string& weaponID, int level,
                                                               int compareValue) {
    if (compareValue != GetSecurityCompareValueInRuntimeFor_WeaponRankingLevel()) return;
    Stored::RaiseProtected(GetKeyForRankingLevelOfWeapon(weaponID), level);
}

int Zorvan3D_SaveAndLoadDataManager::GetWeaponLimitBreakLevel(const std::string& weaponID) const {
    return Stored::Protected(GetKeyForLimitBreakLevelOfWeapon(weaponID));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateWeaponLimitBreakLevel(const std::string& weaponID, int level,
                                                                  int compareValue) {
    if (compareValue != GetSecurityCompareValueInRuntimeFor_WeaponLimitBreakLevel()) return;
    Stored::RaiseProtected(GetKeyForLimitBreakLevelOfWeapon(weaponID), level);
}

int Zorvan3D_SaveAndLoadDataManager::GetConfigurationIDForWeapon(const std::string& weaponID) const {
    // A plain integer with no optional, so the caller cannot tell from this result alone whether a
    // configuration was ever stored.
    return Stored::Int(GetKeyForConfigurationsIDOfWeapon(weaponID));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateConfigurationIDForWeapon(const std::string& weaponID, int configurationID) {
    Stored::SetInt(GetKeyForConfigurationsIDOfWeapon(weaponID), configurationID);
}

std::optional<AllowanceOfWeaponAttributes> Zorvan3D_SaveAndLoadDataManager::GetAllowanceOfWeaponAttributes(
    const std::string& weaponID) const {
    // The caller has to handle an empty optional, as a weapon may have no rolls stored.
    return Stored::FindRecord<AllowanceOfWeaponAttributes>(GetKeyForAllowanceOfWeaponAttributes(weaponID));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateAllowanceOfWeaponAttributes(const std::string& weaponID,
                                                                        const AllowanceOfWeaponAttributes& rolls) {
    Stored::SetRecord(GetKeyForAllowanceOfWeaponAttributes(weaponID), rolls);
}

bool Zorvan3D_SaveAndLoadDataManager::ISNewWeapon(const std::string& weaponID) const {
    // Existence of the key is what marks the weapon as new; its value is not read.
    return Stored::Has(GetKeyForFlagStatusOfNewWeapon(weaponID));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateFlagStatusOfNewWeapon(bool isNew, const std::string& weaponID) {
    Stored::SetFlag(GetKeyForFlagStatusOfNewWeapon(weaponID), isNew);
}

std::optional<int> Zorvan3D_SaveAndLoadDataManager::TryToGetAbilityBonusIDOfWeapon(int order,
                                                                                   const std::string& weaponID) const {
    return Stored::FindProtected(GetKeyForWeaponAbilityBonus(order, weaponID));
}

void Zorvan3D_SaveAndLoadDataManager::UpdateAbilityBonusIDForWeapon(int order, int stars, int bonusID,
                                                                    const std::string& weaponID, bool isReplace) {
    // A weapon has as many slots as stars, unlike gears, which derive the count by division. With
    // 3 stars the orders 0, 1 and 2 are accepted and 3 is ignored. Up to 5 stars, each slot lies
    // within the range that ItemFamily scans; a bonus beyond it would be found by its order but
    // not by HasBonus, and Disown would not erase it.
    if (order < stars) Stored::SetProtectedOnce(GetKeyForWeaponAbilityBonus(order, weaponID), bonusID, isReplace);
}

bool Zorvan3D_SaveAndLoadDataManager::HasOwnedAblityBonusForThisWeapon(const std::string& weaponID, int bonusID) const {
    return Stored::WEAPONS.HasBonus(weaponID, bonusID);
}

std::optional<int> Zorvan3D_SaveAndLoadDataManager::TryToGetRarityOfWeaponAbilityBonus(
    int bonusID, const std::string& weaponID) const {
    // Empty both when the weapon lacks the bonus and when the bonus has no rarity yet;
    // HasOwnedAblityBonusForThisWeapon tells the two apart.
    return Stored::WEAPONS.FindRarity(weaponID, bonusID);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateRarityOfWeaponAbilityBonus(int bonusID, int stars, int rarity,
                                                                       const std::string& weaponID, bool isReplace) {
    // The limit depends on the stars and is exclusive: 4 stars allow a rarity up to 3. Gears use a
    // fixed inclusive limit instead. SetRarity then drops the value if the bonus is not in a slot.
    if (rarity < stars) Stored::WEAPONS.SetRarity(weaponID, bonusID, rarity, isReplace);
}

// Every trial weapon lent since the last clearing is kept, not the last alone: a second trial taken before the home
// screen would otherwise leave the first one owned for good. A save from before holds a single id, which reads as a
// list of one.
std::vector<std::string> Zorvan3D_SaveAndLoadDataManager::GetTrialWeaponIDs() const {
    std::vector<std::string> ids = engine::Split(Stored::Text(TRIAL_WEAPON_KEY), TRIAL_WEAPON_SEPARATOR);
    // Empty pieces are removed so that an absent or blank text gives an empty list, not a list
    // with an empty id.
    std::erase(ids, std::string());
    return ids;
}

void Zorvan3D_SaveAndLoadDataManager::UpdateTrialWeapon(const std::string& weaponID, int compareValue) {
    // Lending shares the compare value of ownership. An empty id is refused because the next read
    // would drop it anyway.
    if (compareValue != GetSecurityCompareValueInRuntimeFor_OwnWeapon() || weaponID.empty()) return;
    std::vector<std::string> ids = GetTrialWeaponIDs();
    // There is no check for duplicates, so a weapon lent twice before a clearing appears twice.
    // Callers that walk the list must tolerate the repeat.
    ids.push_back(weaponID);
    // The whole list is rewritten: "w1" followed by a loan of "w2" is stored as "w1 w2".
    Stored::SetText(TRIAL_WEAPON_KEY, engine::Join(ids, std::string(1, TRIAL_WEAPON_SEPARATOR)));
}

void Zorvan3D_SaveAndLoadDataManager::RemoveTrialWeapon() {
    // Forgets all lent ids at once and leaves their ownership as it is. A caller that wants to
    // take the weapons back must read GetTrialWeaponIDs first, because afterwards the ids are
    // gone.
    Stored::Erase(TRIAL_WEAPON_KEY);
}

}  // namespace Zorvan3D::inline Manager
