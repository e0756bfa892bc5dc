/*
 * Checks how a weapon's attributes, upgrade costs and ability bonuses are worked out from its
 * configuration. Most tests sketch a weapon or catalogue with round numbers so that each result
 * can be redone by hand, while one walks the real weapons found in mContent. Levels count from 0,
 * the state before the first upgrade, and the level limits matter in both the damage and the cost
 * lookups.
 */
#include "core/config/weapons/weapon_configurations.h"

#include "core/config/weapons/weapon_bonus_ability_configurations.h"
#include "core/utils/ability_values.h"
#include "support/config_test.h"

namespace {

using namespace Zorvan3D;
using namespace Zorvan3D_GameUtils;
using Weapon = Zorvan3D_WeaponConfigurations;
using Weapons = ConfigTest;

TEST_F(Weapons, TheAllowanceIsTakenOffBeforeDamageGrows) {
    const auto weapon = Sketch<Weapon>(R"(
_increaseRatioWhenUpgradeForDamage: 0.1
_weaponBaseInfo: {_damage: 100, _critDamage: 2, _critChange: 0.5, _accuracy: 800, _explosionRadius: 4, _ammo: 9})");
    // Growth compounds: ten levels at 0.1 give 100 * 1.1^10 = 259.37, hence 259. A negative level
    // counts as 0, and a result too large for an int stops at INT_MAX instead of wrapping.
    for (const auto& [level, damage] : {std::pair{-2, 100}, {0, 100}, {1, 110}, {10, 259}, {1000, INT_MAX}}) {
        EXPECT_EQ(weapon->GetWeaponAttributes(level, {}).mDamage, damage) << level;
    }

    // Each roll is the fraction taken off its attribute: accuracy keeps 800 * (1 - 0.125) = 700.
    // Only damage also grows with the level: 100 less 5.9 percent, times 1.1, is 103.51 before
    // rounding. The other fractions are exact in binary, which is why plain equality works for
    // them.
    const Zorvan3D_WeaponAttributes rolled = weapon->GetWeaponAttributes(1, {0.059f, 0.5f, 0.25f, 0.125f, 0.75f});
    EXPECT_EQ(rolled.mDamage, 104);
    EXPECT_EQ(rolled.mCritChange, 0.25f);
    EXPECT_EQ(rolled.mCritDamage, 1.5f);
    EXPECT_EQ(rolled.mAccuracy, 700.f);
    EXPECT_EQ(rolled.mExplosionRadius, 1.f);
    EXPECT_EQ(rolled.mAMMO, 9);
}

TEST_F(Weapons, AFullyAdvancedLevelSumsEveryCost) {
    const auto weapon = Sketch<Weapon>(R"(
_listUpgradeLevels:
  - _listCurrenciesInfoForUpgrade: [{_upgradeByCurrentcyKind: Coin, _upgradePrice: 10}]
  - _listCurrenciesInfoForUpgrade:
      - {_upgradeByCurrentcyKind: SMGToken, _upgradePrice: 3}
      - {_upgradeByCurrentcyKind: Coin, _upgradePrice: 20})");
    const CurrencyBag before{{Currentcy::Coin, 1}};
    // Costs are added to what the bag already holds, so level 2 gives 1 + 10 + 20 = 31 coins.
    // Level 0 is reachable for free, while a level outside the table must leave the bag untouched.
    const std::tuple<int, bool, CurrencyBag> cases[] = {
        {-1, false, before},
        {0, true, before},
        {1, true, {{Currentcy::Coin, 11}}},
        {2, true, {{Currentcy::Coin, 31}, {Currentcy::SMGToken, 3}}},
        {3, false, before},
    };
    for (const auto& [level, isReachable, total] : cases) {
        CurrencyBag used = before;
        EXPECT_EQ(weapon->TryToGetCollectionOfCurrenciesAreUsedForUpgrade(level, used), isReachable) << level;
        EXPECT_EQ(used, total) << level;
    }
    EXPECT_TRUE(weapon->GetCurrenciesInfoForUpgrade(2).empty());
}

TEST_F(Weapons, EveryUpgradeOfAShippedWeaponRaisesItsDamage) {
    const auto weapons = mContent->LoadAssets<Weapon>();
    // Without this check an empty catalogue would pass, as the loop would have nothing to test.
    ASSERT_FALSE(weapons.empty());
    for (const auto& weapon : weapons) {
        // The largest damage allowance leaves the smallest damage. Since damage is a whole number,
        // that is where one level's growth could most easily be lost to rounding.
        const AllowanceOfWeaponAttributes worst{weapon->GetAllowanceWeaponAttributes().AllowanceDamage()};
        const auto damageAt = [&](int level) { return weapon->GetWeaponAttributes(level, worst).mDamage; };
        for (int level = 0; level < weapon->GetMaxUpgradeLevel(); ++level) {
            ASSERT_GT(damageAt(level + 1), damageAt(level)) << weapon->AssetName() << " at " << level;
        }
    }
}

TEST_F(Weapons, ABonusGrowsWithRanksAndLimitBreaksOnTheKindsThatItAppliesTo) {
    const auto catalogue = Sketch<Zorvan3D_WeaponBonusAbilityConfigurations>(R"(
_listBonusAbilities:
  - _ablityBonusID: 7
    _abilityType: Stun
    _conditionToAffectForAbility: BeHit
    _listAbilityValue:
      - {_affectValue: 3, _baseValue: 0.1, _rankupValue: 0.02, _limitBreakValue: 0.05, _isUsedForSnip: true}
      - {_baseValue: 0.2, _isUsedForAR: true})");
    const AbilityValue& value =
        catalogue->GetAbilityValueInfo(0, AbilityType::Stun, ConditionToAffectForAbility::BeHit);
    // 0.1 base + 3 ranks * 0.02 + 2 limit breaks * 0.05 = 0.26. A kind that the value is not
    // flagged for gets 0 from both lookups.
    EXPECT_FLOAT_EQ(GetBonusValueFromAbilityBonus_ForWeapon(WeaponKind::Snip, value, 3, 2), 0.26f);
    EXPECT_EQ(GetBonusValueFromAbilityBonus_ForWeapon(WeaponKind::AR, value, 3, 2), 0.f);
    EXPECT_EQ(GetAffectValueFromAbilityBonus_ForWeapon(WeaponKind::Snip, value), 3.f);
    EXPECT_EQ(GetAffectValueFromAbilityBonus_ForWeapon(WeaponKind::AR, value), 0.f);
    EXPECT_FLOAT_EQ(GetMaximumUpgradeAttributeValueFromAbilityBonus(value, 5), 0.55f);

    // Neither a third value of bonus 7 nor the unknown bonus 8 exists, and each lookup answers
    // with a zero value.
    EXPECT_EQ(catalogue->GetAbilityValueInfo(2, 7).BaseValue(), 0.f);
    EXPECT_EQ(catalogue->GetAbilityValueInfo(0, 8).BaseValue(), 0.f);
    EXPECT_EQ(catalogue->GetListBonusAbilitiesForEachWeaponKind(WeaponKind::Snip).size(), 1);
    // The second value is flagged for AR, yet that alone does not list the bonus under that kind.
    EXPECT_TRUE(catalogue->GetListBonusAbilitiesForEachWeaponKind(WeaponKind::AR).empty());
}

}  // namespace
