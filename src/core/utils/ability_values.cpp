/*
 * Works out what an ability bonus is worth, with 0 for a weapon or gear kind it does not apply to.
 * Weapon bonuses grow with rank and limit break, while those of gears stay at their base value.
 */
#include "core/utils/ability_values.h"

#include "core/utils/weapon_progression.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

float GetUpgradeAttributeValueFromAbilityBonus(const AbilityValue& value, int rankingLevel, int limitBreakLevel) {
    // With a base of 10, 2 per rank and 5 per limit break, rank 3 and limit break 1 give 10 + 6 +
    // 5 = 21.
    return value.BaseValue() + value.RankupValue() * static_cast<float>(rankingLevel) +
           value.LimitBreakValue() * static_cast<float>(limitBreakLevel);
}

float GetMaximumUpgradeAttributeValueFromAbilityBonus(const AbilityValue& value, int amountStars) {
    // The stars count twice: as the limit break level, and as what decides the highest rank.
    return GetUpgradeAttributeValueFromAbilityBonus(value, GetMaximumRankUpBasedOnLimitBreak(amountStars), amountStars);
}

float GetBonusValueFromAbilityBonus_ForWeapon(WeaponKind weaponKind, const AbilityValue& value, int rankingLevel,
                                              int limitBreakLevel) {
    // Without this check a kind that does not match would still get the base value.
    if (!value.IsUsedFor(weaponKind)) return 0.f;
    return GetUpgradeAttributeValueFromAbilityBonus(value, rankingLevel, limitBreakLevel);
}

float GetAffectValueFromAbilityBonus_ForWeapon(WeaponKind weaponKind, const AbilityValue& value) {
    return value.IsUsedFor(weaponKind) ? value.AffectValue() : 0.f;
}

float GetBonusValueFromAbilityBonus_ForGear(GearKind gearKind, const GearABValue& value) {
    return value.IsUsedFor(gearKind) ? value.BaseValue() : 0.f;
}

float GetAffectValueFromAbilityBonus_ForGear(GearKind gearKind, const GearABValue& value) {
    return value.IsUsedFor(gearKind) ? value.AffectValue() : 0.f;
}

bool IsUsedCurrentHeroABForWeaponKind(WeaponKind weaponKind, const HeroAB& heroAB) {
    return heroAB.IsUsedFor(weaponKind);
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
