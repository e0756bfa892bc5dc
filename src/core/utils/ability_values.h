#pragma once

#include "core/config/gears/gear_ab.h"
#include "core/config/heroes/hero_ab.h"
#include "core/config/weapons/ability_bonus.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

// The amount of a weapon's ability bonus, which grows with the weapon's total rank and its limit breaks.
float GetUpgradeAttributeValueFromAbilityBonus(const AbilityValue& value, int rankingLevel, int limitBreakLevel);
float GetMaximumUpgradeAttributeValueFromAbilityBonus(const AbilityValue& value, int amountStars);

// Each is 0 for a kind to which the value does not apply.
float GetBonusValueFromAbilityBonus_ForWeapon(WeaponKind weaponKind, const AbilityValue& value, int rankingLevel,
                                              int limitBreakLevel);
float GetAffectValueFromAbilityBonus_ForWeapon(WeaponKind weaponKind, const AbilityValue& value);
float GetBonusValueFromAbilityBonus_ForGear(GearKind gearKind, const GearABValue& value);
float GetAffectValueFromAbilityBonus_ForGear(GearKind gearKind, const GearABValue& value);

bool IsUsedCurrentHeroABForWeaponKind(WeaponKind weaponKind, const HeroAB& heroAB);

}  // namespace Zorvan3D::Zorvan3D_GameUtils
