/*
 * Answers lookups in the catalogue of ability bonuses, by id or by type and condition, and in a
 * separate list of icons. The value lookups first find the bonus and then let it pick the rarity,
 * so a miss at either step ends in zeros and callers need no null test.
 */
#include "core/config/weapons/weapon_bonus_ability_configurations.h"

#include "engine/ui/sprite.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_WeaponBonusAbilityConfigurations);
ENGINE_REGISTER(Zorvan3D_WeaponBonusAbilityIconConfigurations);

void Zorvan3D_WeaponBonusAbilityConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listBonusAbilities);
}

void Zorvan3D_WeaponBonusAbilityIconConfigurations::WeaponAbilityIcon::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _abilityType, _iconBonusAbility);
}

void Zorvan3D_WeaponBonusAbilityIconConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listWeaponAbilityIcons);
    fields.Need(_listWeaponAbilityIcons);
}

// The all-zero bonus given for an unknown id still reads as type Damage with AffectImmediate, so
// its type alone does not tell a miss.
const AbilityBonus& Zorvan3D_WeaponBonusAbilityConfigurations::GetAbilityBonusInfo(int abilityBonusID) const {
    return OrZero(FindBy(_listBonusAbilities, &AbilityBonus::AblityBonusID, abilityBonusID));
}

const AbilityBonus& Zorvan3D_WeaponBonusAbilityConfigurations::GetAbilityBonusInfo(
    AbilityType type, ConditionToAffectForAbility condition) const {
    return OrZero(FindIf(_listBonusAbilities, [&](const AbilityBonus& bonus) {
        return bonus.AbilityType() == type && bonus.ConditionToAffectForAbility() == condition;
    }));
}

// Rarity comes before the id. Both are ints, so swapped arguments compile and read a different
// bonus.
const AbilityValue& Zorvan3D_WeaponBonusAbilityConfigurations::GetAbilityValueInfo(int rarity,
                                                                                   int abilityBonusID) const {
    return GetAbilityBonusInfo(abilityBonusID).GetAbilityValueInfo(rarity);
}

const AbilityValue& Zorvan3D_WeaponBonusAbilityConfigurations::GetAbilityValueInfo(
    int rarity, AbilityType type, ConditionToAffectForAbility condition) const {
    return GetAbilityBonusInfo(type, condition).GetAbilityValueInfo(rarity);
}

// Builds a new list of copies, value lists included, so a caller may change it without touching
// the catalogue.
std::vector<AbilityBonus> Zorvan3D_WeaponBonusAbilityConfigurations::GetListBonusAbilitiesForEachWeaponKind(
    WeaponKind weaponKind) const {
    return Filter(_listBonusAbilities,
                  [&](const AbilityBonus& bonus) { return bonus.GetAbilityValueInfo(0).IsUsedFor(weaponKind); });
}

engine::Ref<engine::Sprite> Zorvan3D_WeaponBonusAbilityIconConfigurations::GetWeaponAbilityIcon(
    AbilityType abilityType) const {
    // An ability type without an entry gives a default Ref, so the caller must cope with having no
    // icon.
    return OrZero(FindBy(_listWeaponAbilityIcons, &WeaponAbilityIcon::_abilityType, abilityType))._iconBonusAbility;
}

}  // namespace Zorvan3D::inline Configuration
