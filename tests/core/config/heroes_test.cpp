/*
 * Checks how a hero's abilities are unlocked, chosen, weighed into combat power and described.
 * Ability choices and upgrade levels live in the save manager, reached through its static
 * Instance, so the tests that depend on them spawn it before asking for any bonus. The last test
 * spawns the heroes manager instead and looks up heroes, descriptions and prefabs through it.
 */
#include "core/config/heroes/heroes_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/combat_power.h"
#include "support/config_test.h"

namespace {

using namespace Zorvan3D;
using enum HeroAbilityType;
using enum HeroConditionToAffectForAbility;
using Save = Zorvan3D_SaveAndLoadDataManager;
using Heroes = ConfigTest;

TEST_F(Heroes, OnlyTheChosenAbilitiesOfUnlockedTogglesCount) {
    const auto abilities = Sketch<Zorvan3D_HeroABConfigurations>(R"(
_listTonggleHeroAB:
  - _upgradeLevelToActivated: 1
    _listHeroAB: [{_heroAbilityType: Damage, _baseValue: 0.25, _isUsedForSMG: true, _isUsedForAR: true}]
  - _upgradeLevelToActivated: 5
    _listHeroAB: [{_heroAbilityType: Damage, _baseValue: 0.5, _isUsedForSMG: true}, {_heroAbilityType: MaxHP}])");
    const auto damage = [&](int level, WeaponKind kind) {
        return abilities->GetBonusValueFromAbilityBonus_BasedOnWeaponKind("hero", level, kind, Damage, AffectImmediate);
    };
    Spawn("Zorvan3D_SaveAndLoadDataManager: {}");
    // Levels passed here count from zero while the sketch counts from one, so the toggle marked 5
    // opens at level 4. With no choice stored, the first ability of each open toggle counts: 0.25
    // at level 3, and 0.25 + 0.5 = 0.75 at level 4.
    EXPECT_EQ(damage(3, WeaponKind::SMG), 0.25f);
    EXPECT_EQ(damage(4, WeaponKind::SMG), 0.75f);
    EXPECT_EQ(damage(4, WeaponKind::AR), 0.25f);
    // The hero's own bonus takes no weapon kind, so both damage abilities count, but the condition
    // still has to match.
    EXPECT_EQ(abilities->GetBonusValueFromAbilityBonus_ForHero("hero", 4, Damage, AffectImmediate), 0.75f);
    EXPECT_EQ(abilities->GetBonusValueFromAbilityBonus_ForHero("hero", 4, Damage, BasedOnFarRange), 0.f);

    // The arguments after the hero are the toggle and then the chosen ability. The second toggle
    // now gives MaxHP, which leaves only 0.25 of damage.
    Save::Instance->UpdateIndexOfChoosedHeroABForTonggleHeroAB("hero", 1, 1);
    EXPECT_EQ(damage(4, WeaponKind::SMG), 0.25f);
    // The first toggle has a single ability, so choice 1 points past its list and adds nothing.
    Save::Instance->UpdateIndexOfChoosedHeroABForTonggleHeroAB("hero", 0, 1);
    EXPECT_EQ(damage(4, WeaponKind::SMG), 0.f);

    // This lookup compares with the activation level exactly as written. Level 6 matches no toggle
    // and gives 0, which is also the index of the first one.
    EXPECT_EQ(abilities->GetIndexOfTongleHeroAB_BasedOnUpgradingLevel(5), 1);
    EXPECT_EQ(abilities->GetIndexOfTongleHeroAB_BasedOnUpgradingLevel(6), 0);
}

TEST_F(Heroes, CombatPowerCountsTheAbilitiesOfTheStoredLevel) {
    Author("config/even.yaml", R"(
extends: heroes/kestrel
_heroLevels: {each: {_CP: 1000}}
_heroABConfigurations:
  _listTonggleHeroAB:
    - {_upgradeLevelToActivated: 1, _listHeroAB: &quarter [{_baseValue: 0.5, _ratioCP: 0.5}]}
    - {_upgradeLevelToActivated: 5, _listHeroAB: *quarter}
    - {_upgradeLevelToActivated: 10, _listHeroAB: *quarter}
    - {_upgradeLevelToActivated: 15, _listHeroAB: *quarter}
    - {_upgradeLevelToActivated: 20, _listHeroAB: *quarter})");
    Spawn("Zorvan3D_SaveAndLoadDataManager: {}");
    const auto hero = Load<Zorvan3D_HeroConfigurations>("even");
    // The level passed in selects the base power, while the stored level decides which toggles
    // count. Each open toggle adds 0.5 * 0.5 = 0.25 of the base, so one gives 1250 even at level
    // 19.
    EXPECT_EQ(Zorvan3D_GameUtils::GetTotalHeroCP(hero, 19), 1250);
    Save::Instance->UpdateHeroUpgradeLevel("hero_id_1", 4,
                                           Save::GetSecurityCompareValueInRuntimeFor_HeroUpgradeLevel());
    // Stored level 4 opens the second toggle. The shares are summed, not compounded: 1000 * (1 +
    // 0.25 + 0.25) = 1500.
    EXPECT_EQ(Zorvan3D_GameUtils::GetTotalHeroCP(hero, 0), 1500);
    // The base levels end at 19, and a level past them has no power at all.
    EXPECT_EQ(Zorvan3D_GameUtils::GetTotalHeroCP(hero, 20), 0);
}

TEST_F(Heroes, TheRegistryFindsAHeroByItsExactIdAndFillsInDescriptions) {
    Author("tables/hero_abilities.csv",
           "HeroAbilityType,HeroConditionToAffectForAbility,ID,Heroability_description_eng\n"
           "damage,AffectImmediate,a,Miswritten\n"
           "Damage,BasedOnFarRange,b,&1% beyond &2%\n");
    Spawn(R"(
Zorvan3D_HeroesManager:
  _listHeroConfiguration: [heroes/vesper, heroes/kestrel]
  _heroABIconConfiguration: heroes/ability_icons
  _heroDescribeConfiguration: heroes/ability_descriptions
  _listHeroPrefabsShowOnInventoryUI: [{_prefabHero: templates/heroes/previews/kestrel, _heroConfigurations: heroes/kestrel}])");
    const Zorvan3D_HeroesManager& heroes = *Zorvan3D_HeroesManager::Instance;
    EXPECT_EQ(heroes.GetHeroConfigurations("hero_id_1")->AssetName(), "heroes/kestrel");
    EXPECT_FALSE(heroes.GetHeroConfigurations("HERO_ID_1"));
    // Ratios are shown as percentages; &1 takes the first with a plus sign and &2 the second
    // without one.
    EXPECT_EQ(heroes.GetHeroABDescription("b", 0.1f, 0.3f), "+10% beyond 30%");
    EXPECT_EQ(heroes.GetHeroABDescription(Damage, BasedOnFarRange, 0.1f, 0.3f), "+10% beyond 30%");
    // Type names in the table are matched by case, so the row written as "damage" is not found
    // under Damage.
    EXPECT_EQ(heroes.GetHeroABDescription(Damage, AffectImmediate, 0.1f, 0.3f), "Unknown");
    EXPECT_EQ(heroes.GetHeroABDescription("c", 0.1f, 0.3f), "Unknown");
    EXPECT_EQ(heroes.GetHeroPrefabShowOnInventoryUI("hero_id_1")->Name(), "kestrel");
    EXPECT_FALSE(heroes.GetHeroPrefabShowOnInventoryUI("hero_id_2"));
}

}  // namespace
