/*
 * Rebuilds the list of owned weapons from the save on the first frame, and turns catalogue models
 * into weapons of the player's. Each grant, whether of one weapon, several draws or copies, ends
 * in SetupForWeaponJustOwned, which stores the rolls, bonuses, model and ownership under a new id
 * and lists the weapon. The random look-ups only choose a model and store nothing, so their result
 * must be passed on to that method to become a weapon.
 */
#include "core/items/weapon_manager.h"

#include "core/items/item_rolls.h"
#include "core/utils/managers.h"
#include "engine/base/log.h"

namespace Zorvan3D::inline Manager {

namespace {

using ConfigurationRef = Zorvan3D_WeaponManager::ConfigurationRef;
using Zorvan3D_GameUtils::IsValidForWeaponInfo;
using Zorvan3D_GameUtils::SaveAndLoadDataManager;

// The limits belong to the model and are only read; the rolls belong to one weapon. A damage limit
// of 8 gives a roll between 0 and 8, drawn apart from the other four.
AllowanceOfWeaponAttributes RollAllowances(const AllowanceWeaponAttributes& largest) {
    AllowanceOfWeaponAttributes rolls;
    rolls.allowanceDamage = ItemRolls::Allowance(largest.AllowanceDamage());
    rolls.allowanceCritDamage = ItemRolls::Allowance(largest.AllowanceCritDamage());
    rolls.allowanceCritChange = ItemRolls::Allowance(largest.AllowanceCritChange());
    rolls.allowanceAccuracy = ItemRolls::Allowance(largest.AllowanceAccuracy());
    rolls.allowanceExplosionRadius = ItemRolls::Allowance(largest.AllowanceExplosionRadius());
    return rolls;
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_WeaponManager);

void Zorvan3D_WeaponManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listWeaponConfigurations, _bonusAblityConfigurations, _weaponBonusAbilityIcon,
                  _defaultResourceFromSalvageWeaponSO);
    // Later methods dereference these three untested. The list of models may be empty or hold
    // empty entries, since the look-ups allow for both.
    fields.Need(_bonusAblityConfigurations, _weaponBonusAbilityIcon, _defaultResourceFromSalvageWeaponSO);
}

void Zorvan3D_WeaponManager::InitWeapons() {
    const auto save = SaveAndLoadDataManager();
    for (const std::string& weaponID : save->GetListOwnedWeapons()) {
        if (!save->HasOwnedWeapon(weaponID)) continue;
        const int configurationID = save->GetConfigurationIDForWeapon(weaponID);
        // A model that is not found arrives here as an empty reference, and the weapon is then not
        // added.
        AddElementIntoCollectionOwnedWeapons(weaponID, GetWeaponSO_BasedOnID(configurationID));
    }
}

Zorvan3D_WeaponInfo Zorvan3D_WeaponManager::GetWeaponInfo(const std::string& weaponID) const {
    // An unknown id gives a weapon that fails IsValidForWeaponInfo, so callers test the result and
    // not the id.
    return OrZero(FindBy(mCollectionOwnedWeapons, &Zorvan3D_WeaponInfo::WeaponID, weaponID));
}

void Zorvan3D_WeaponManager::AddElementIntoCollectionOwnedWeapons(const std::string& weaponID,
                                                                  ConfigurationRef configuration) {
    const Zorvan3D_WeaponInfo weapon(weaponID, configuration);
    // Turns away a weapon without a model and an id that is already listed, so a repeated call
    // leaves the list as it was.
    if (!IsValidForWeaponInfo(weapon) || IsValidForWeaponInfo(GetWeaponInfo(weaponID))) return;
    mCollectionOwnedWeapons.push_back(weapon);
}

// The id is a copy, since erase_if shifts elements as it goes and a reference into the list could
// change under the comparison.
void Zorvan3D_WeaponManager::RemoveElementFromCollectionOwnedWeapons(std::string weaponID) {
    std::erase_if(mCollectionOwnedWeapons, [&](const auto& weapon) { return weapon.WeaponID() == weaponID; });
}

std::string Zorvan3D_WeaponManager::SetupForWeaponJustOwned(ConfigurationRef configuration) {
    // A draw that found no model grants nothing.
    if (!configuration) return "";
    const auto save = SaveAndLoadDataManager();

    const std::string weaponID = ItemRolls::NewID();
    save->UpdateAllowanceOfWeaponAttributes(weaponID, RollAllowances(configuration->GetAllowanceWeaponAttributes()));
    // The stars and the kind that steer the bonus draw come from the model, so the id is paired
    // with it here in a temporary weapon.
    if (!HasSetuppedBonusAbilitiesForThisWeapon(weaponID)) SetupAbilityBonusForWeapon({weaponID, configuration});
    AddElementIntoCollectionOwnedWeapons(weaponID, configuration);
    save->UpdateConfigurationIDForWeapon(weaponID, configuration->ConfigID());
    // Ownership follows the rolls and the model's id, because InitWeapons takes an owned id as its
    // cue to look up the model.
    save->UpdateOwnershipStatusForWeapon(weaponID, save->GetSecurityCompareValueInRuntimeFor_OwnWeapon());
    save->UpdateFlagStatusOfNewWeapon(true, weaponID);
    return weaponID;
}

std::vector<ConfigurationRef> Zorvan3D_WeaponManager::GrantNewWeapons(int stars, int count) {
    std::vector<ConfigurationRef> granted;
    for (int made = 0; made < count; ++made) {
        const ConfigurationRef weapon = GetRandomWeaponSO_BasedOnStar(stars);
        if (!weapon) {
            engine::LogError("the catalogue holds no weapon of {} stars to grant", stars);
            // Each pass searches the same catalogue for the same stars, so once one draw finds
            // nothing the rest would too. GrantNewGears goes on instead, as its kind changes with
            // each pass.
            break;
        }
        SetupForWeaponJustOwned(weapon);
        // Draws are independent, so the same model can appear here more than once, each time for a
        // weapon with its own id.
        granted.push_back(weapon);
    }
    return granted;
}

void Zorvan3D_WeaponManager::GrantCopies(const ConfigurationRef& configuration, int count) {
    // An empty model, or a count of zero or less, makes nothing.
    for (int copy = 0; configuration && copy < count; ++copy) SetupForWeaponJustOwned(configuration);
}

void Zorvan3D_WeaponManager::SetupAbilityBonusForWeapon(const Zorvan3D_WeaponInfo& weapon) {
    if (!IsValidForWeaponInfo(weapon)) return;
    const auto save = SaveAndLoadDataManager();

    const int stars = weapon.WeaponConfiguration()->AmountStars();
    const WeaponKind kind = weapon.WeaponConfiguration()->WeaponKind();
    // Orders run from 0 without gaps. The rarity is filed under the bonus id, which stays
    // unambiguous because no bonus is drawn twice for one weapon.
    const auto keep = [&](int order, const AbilityBonus& bonus, int rarity) {
        save->UpdateAbilityBonusIDForWeapon(order, stars, bonus.AblityBonusID(), weapon.WeaponID(), false);
        save->UpdateRarityOfWeaponAbilityBonus(bonus.AblityBonusID(), stars, rarity, weapon.WeaponID(), false);
    };
    // Stars set both the number of bonuses and the limit of their rarity. Three stars give up to 3
    // bonuses with rarities 0 to 2; one star gives a single bonus, always of rarity 0. A smaller
    // pool ends the draw early.
    ItemRolls::Bonuses(_bonusAblityConfigurations->GetListBonusAbilitiesForEachWeaponKind(kind), stars, stars, keep);
}

bool Zorvan3D_WeaponManager::HasSetuppedBonusAbilitiesForThisWeapon(const std::string& weaponID) const {
    // Order 0 is the first to be stored, so its absence means that no bonus was rolled.
    return SaveAndLoadDataManager()->TryToGetAbilityBonusIDOfWeapon(0, weaponID).has_value();
}

std::vector<AbilityBonus> Zorvan3D_WeaponManager::GetCollectionsForBonusAbilitiesOfWeapon(
    const Zorvan3D_WeaponInfo& weapon) const {
    if (!IsValidForWeaponInfo(weapon)) return {};
    const auto save = SaveAndLoadDataManager();

    std::vector<AbilityBonus> bonuses;
    // Covers the same orders that the roll could fill. An order left empty by a small pool is
    // skipped, so a place in the result need not equal the stored order.
    for (int order = 0; order < weapon.WeaponConfiguration()->AmountStars(); ++order) {
        const auto bonusID = save->TryToGetAbilityBonusIDOfWeapon(order, weapon.WeaponID());
        if (bonusID) bonuses.push_back(GetAbilityBonusForWeapon(*bonusID));
    }
    return bonuses;
}

ConfigurationRef Zorvan3D_WeaponManager::GetWeaponSO_BasedOnID(int configurationID) const {
    const auto hasID = [&](ConfigurationRef entry) { return entry && entry->ConfigID() == configurationID; };
    return OrZero(FindIf(_listWeaponConfigurations, hasID));
}

ConfigurationRef Zorvan3D_WeaponManager::GetRandomWeaponSO_BasedOnStar(int stars) const {
    return ItemRolls::Configuration(_listWeaponConfigurations,
                                    [&](const auto& entry) { return entry.AmountStars() == stars; });
}

// If the excluded model is the only one with these stars, the result is empty, even though the
// shorter overload would find it.
ConfigurationRef Zorvan3D_WeaponManager::GetRandomWeaponSO_BasedOnStar(int stars, int withoutConfigurationID) const {
    return ItemRolls::Configuration(_listWeaponConfigurations, [&](const auto& entry) {
        return entry.AmountStars() == stars && entry.ConfigID() != withoutConfigurationID;
    });
}

// The result may be empty. SetupForWeaponJustOwned accepts that and returns an empty id, so the
// two calls can be chained without a test between them.
ConfigurationRef Zorvan3D_WeaponManager::GetRandomWeaponSO_BasedOnStarAndKind(int stars, WeaponKind kind) const {
    return ItemRolls::Configuration(_listWeaponConfigurations, [&](const auto& entry) {
        return entry.AmountStars() == stars && entry.WeaponKind() == kind;
    });
}

// The span owns no entries, so a caller that needs them for longer than their source lasts must
// copy them.
std::span<const Zorvan3D_CurrencyInfo> Zorvan3D_WeaponManager::GetListCurrencyInfo(WeaponKind kind, int stars) const {
    return _defaultResourceFromSalvageWeaponSO->GetListDefaultResouces(kind, stars);
}

const AbilityBonus& Zorvan3D_WeaponManager::GetAbilityBonusForWeapon(int bonusID) const {
    return _bonusAblityConfigurations->GetAbilityBonusInfo(bonusID);
}

const AbilityBonus& Zorvan3D_WeaponManager::GetAbilityBonusForWeapon(AbilityType type,
                                                                     ConditionToAffectForAbility condition) const {
    return _bonusAblityConfigurations->GetAbilityBonusInfo(type, condition);
}

engine::Ref<engine::Sprite> Zorvan3D_WeaponManager::GetSpriteBonusAbilityIcon(AbilityType type) const {
    return _weaponBonusAbilityIcon->GetWeaponAbilityIcon(type);
}

}  // namespace Zorvan3D::inline Manager
