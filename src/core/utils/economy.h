#pragma once

#include <optional>

#include "core/config/weapons/weapon_info.h"
#include "core/records/currency_info.h"

// The save manager and the weapon registry come with the boot scene and last the run, so nothing here answers for
// their absence.
namespace Zorvan3D::Zorvan3D_GameUtils {

constexpr bool IsWeaponToken(Currentcy currentcy) {
    return currentcy >= Currentcy::PistolToken && currentcy <= Currentcy::ExplosiveToken;
}

constexpr bool IsGearToken(Currentcy currentcy) {
    return currentcy >= Currentcy::HeadGearToken && currentcy <= Currentcy::GadgetGearToken;
}

constexpr bool IsHeroToken(Currentcy currentcy) {
    return currentcy == Currentcy::HeroToken;
}

// The rubies that stand in for these currencies: one for each 20 coins or 10 tokens, or part of that.
int GetRubyFromOtherCurrency(const CurrencyBag& collectionOfCurrencies);
// One ruby for each quarter of an hour, or part of one.
int CalculateGemMustPayForOpenImmediately(int seconds);

// What salvaging always pays for the weapon's kind and stars. Nothing for an invalid weapon.
std::optional<CurrencyBag> GetDefaultResourceFromSalvageWeapon(const Zorvan3D_WeaponInfo& weaponInfo);
// That, and all that the weapon's progress has cost. Nothing for an invalid weapon.
std::optional<CurrencyBag> GetWeaponResourceSalvage(const Zorvan3D_WeaponInfo& weaponInfo, int currentLevel,
                                                    int currentRanking, int currentLimitBreak);

// How far a weapon has been advanced.
struct WeaponLevels {
    int upgradeLevel = 0;
    int rankingLevel = 0;
    int limitBreakLevel = 0;
};

// The levels that a bought trial weapon starts with: those of the most upgraded weapon in the current backpack.
// Nothing when none there has been upgraded.
std::optional<WeaponLevels> TryToSetupTrialWeaponBasedOnBestUsingWeaponsInCurrentBackpack();
// What it would cost, in rubies, to bring this model to those levels.
int GetPayingRubyToBuyTrialWeaponBasedOnBestUsingWeaponInCurrentBackpack(
    engine::Ref<Zorvan3D_WeaponConfigurations> weaponConfigurations);

}  // namespace Zorvan3D::Zorvan3D_GameUtils
