#pragma once

#include "core/config/gears/gear_info.h"
#include "core/config/heroes/hero_configurations.h"
#include "core/config/weapons/weapon_info.h"

// Combat power is the one number by which items are compared. What an item lacks, a weight, a bonus or a stored roll,
// counts as 0; the save manager and the registries are always there.
namespace Zorvan3D::Zorvan3D_GameUtils {

// From the weapon's stats alone.
int GetWeaponCPFromStaticAttributes(const Zorvan3D_WeaponInfo& weaponInfo, const AllowanceOfWeaponAttributes& allowance,
                                    int upgradeLevel);
// A fraction, despite its name: 0.25 is a quarter more.
float GetTotalPercentFromWeaponAbilityBonus(const Zorvan3D_WeaponInfo& weaponInfo, int rankUp, int limitBreak);
int GetTotalWeaponCP(const Zorvan3D_WeaponInfo& weaponInfo, const AllowanceOfWeaponAttributes& allowance,
                     int currentUpgrade, int rankUp, int limitBreak);

int GetCPFromHeroStatic(engine::Ref<Zorvan3D_HeroConfigurations> hero, int currentUpgradeLevel);
// From the abilities that the hero's stored level unlocks.
float GetTotalPercentFromHeroAbilityBonus(engine::Ref<Zorvan3D_HeroConfigurations> hero);
int GetTotalHeroCP(engine::Ref<Zorvan3D_HeroConfigurations> hero, int currentUpgradeLevel);

// A gear has no power of its own: it adds a percentage of the hero's and the weapons'.
float GetTotalPercentFromGearStaticAttributes(const Zorvan3D_GearInfo& gearInfo);
float GetTotalPercentFromGearAbilityBonus(const Zorvan3D_GearInfo& gearInfo);
float GetTotalCPFromGearSpecialAttributes(const Zorvan3D_GearInfo& gearInfo);
float GetTotalPercentOfGear(const Zorvan3D_GearInfo& gearInfo);

}  // namespace Zorvan3D::Zorvan3D_GameUtils
