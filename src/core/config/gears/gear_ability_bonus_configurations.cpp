/*
 * Answers lookups in the list of gear bonuses, by id or by the pair of type and condition. The
 * value lookups first find the entry and then ask it for the numbers at a rarity. A miss at either
 * step ends in zeros instead of an error.
 */
#include "core/config/gears/gear_ability_bonus_configurations.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan_GearAbilityBonusConfigurations);

void Zorvan_GearAbilityBonusConfigurations::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listGearBonusAbilities);
}

const GearAB& Zorvan_GearAbilityBonusConfigurations::GetGearAilityBonus(int gearAbilityBonusID) const {
    return OrZero(FindBy(_listGearBonusAbilities, &GearAB::GearAblityBonusID, gearAbilityBonusID));
}

const GearAB& Zorvan_GearAbilityBonusConfigurations::GetGearAilityBonus(
    GearAbilityType type, GearConditionToAffectForAbility condition) const {
    // One type can be listed under several conditions, so both have to match.
    return OrZero(FindIf(_listGearBonusAbilities, [&](const GearAB& bonus) {
        return bonus.GearAbilityType() == type && bonus.GearConditionToAffectForAbility() == condition;
    }));
}

const GearABValue& Zorvan_GearAbilityBonusConfigurations::GetGearAbilityValue(int rarity, int abilityBonusID) const {
    // An unknown id gives an entry with no values, so any rarity then reads as zero.
    return GetGearAilityBonus(abilityBonusID).GetGearAbilityValue(rarity);
}

const GearABValue& Zorvan_GearAbilityBonusConfigurations::GetGearAbilityValue(
    int rarity, GearAbilityType type, GearConditionToAffectForAbility condition) const {
    return GetGearAilityBonus(type, condition).GetGearAbilityValue(rarity);
}

std::vector<GearAB> Zorvan_GearAbilityBonusConfigurations::GetListBonusAbilitiesForEachGearKind(
    GearKind gearKind) const {
    // An entry without values has all its flags false at rarity 0, so no kind draws it.
    return Filter(_listGearBonusAbilities,
                  [&](const GearAB& bonus) { return bonus.GetGearAbilityValue(0).IsUsedFor(gearKind); });
}

}  // namespace Zorvan3D::inline Configuration
