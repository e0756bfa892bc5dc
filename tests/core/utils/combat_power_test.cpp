/*
 * Checks combat power by building tiny weapon and gear configurations in YAML and comparing the
 * computed totals with hand-worked numbers. A test authors a sketch on top of a shipped item or
 * plain fields, the fixture starts the save, weapon and gear managers, and the loaded sketch comes
 * back as an info object. Bonuses and allowances are then written to the save under the same id
 * the info carries, "weapon" or "gear", which is how the calculations find them.
 */
#include "core/utils/combat_power.h"

#include "core/save/save_and_load_data_manager.h"
#include "support/config_test.h"

namespace {

using namespace Zorvan3D;
using namespace Zorvan3D_GameUtils;
using Save = Zorvan3D_SaveAndLoadDataManager;

class CombatPower : public ConfigTest {
protected:
    // The save manager is spawned first. Both item managers define a bonus with ID 7, so one ID
    // serves weapon and gear tests; the weapon's has an empty first entry and real values only at
    // index 1.
    void StartManagers() {
        Spawn("Zorvan3D_SaveAndLoadDataManager: {}");
        Spawn(R"(
Zorvan3D_WeaponManager:
  _listWeaponConfigurations: []
  _weaponBonusAbilityIcon: items/weapon_bonus_icons
  _defaultResourceFromSalvageWeaponSO: items/salvage
  _bonusAblityConfigurations:
    _listBonusAbilities:
      - {_ablityBonusID: 7, _listAbilityValue: [{}, {_baseValue: 0.1, _rankupValue: 0.02, _limitBreakValue: 0.05}]})");
        Spawn(R"(
Zorvan3D_GearManager:
  _listGearConfigurations: []
  _gearDescribeData: items/gear_descriptions
  _gearAbilityBonusConfigurations:
    _listGearBonusAbilities: [{_gearAblityBonusID: 7, _listGearAbilityValue: [{_baseValue: 0.25}]}])");
    }

    // The sketch is authored before it is loaded, and every call reuses its path, so a test that
    // needs two weapons calls this twice. The given YAML follows the extends line and must start
    // at the left margin or with a line break.
    Zorvan3D_WeaponInfo WeaponOf(const std::string& yaml) {
        Author("config/sketch.yaml", "extends: weapons/pistol_2\n" + yaml);
        StartManagers();
        return {"weapon", Load<Zorvan3D_WeaponConfigurations>("sketch")};
    }

    Zorvan3D_GearInfo GearOf(const std::string& yaml) {
        Author("config/sketch.yaml", yaml);
        StartManagers();
        return {"gear", Load<Zorvan3D_GearConfigurations>("sketch")};
    }

    // The merge key supplies two empty lists as defaults, and a list named in the fields replaces
    // its default. The leading line break lets the result be appended to any other YAML.
    static std::string Weights(const std::string& fields) {
        return "\n_ratioCombatPowerConfigurations: {<<: {_listGearStaticRatioCP: [], _listGearSpecialRatioCP: []}, " +
               fields + "}";
    }
};

TEST_F(CombatPower, AGunWeighsItsDamageAMinuteAndAnExplosiveOneThrow) {
    const std::string rest =
        R"(
_weaponBaseInfo: {_damage: 100, _multiBulletsInAShot: 2, _waitDurationsForNextShot: 1, _accuracy: 0.5, _cooldown: 1})" +
        Weights("_weaponStaticRatioCP: {_damagePerMinRatioCP: 0.01, _accuracyRatioCP: 10, _cooldownRatioCP: 10}");
    // One shot a second is 60 a minute, so 100 damage x 2 bullets x 60 x 0.01 gives 120. The
    // explosive counts a single throw, 100 x 2 x 0.01 = 2. Accuracy and cooldown add the remaining
    // 10 in both.
    EXPECT_EQ(GetWeaponCPFromStaticAttributes(WeaponOf("_weaponKind: Shotgun" + rest), {}, 0), 130);
    EXPECT_EQ(GetWeaponCPFromStaticAttributes(WeaponOf("_weaponKind: Explosive" + rest), {}, 0), 12);
    EXPECT_EQ(GetWeaponCPFromStaticAttributes({}, {}, 0), 0);
}

TEST_F(CombatPower, StoredBonusesRaiseAWeaponAndTheTotalNeverWraps) {
    const Zorvan3D_WeaponInfo weapon =
        WeaponOf("_weaponBaseInfo: {_ammo: 10}" + Weights("_weaponStaticRatioCP: {_AMMORatioCP: 100}"));
    EXPECT_EQ(GetTotalWeaponCP(weapon, {}, 0, 3, 2), 1000);
    Save::Instance->UpdateAbilityBonusIDForWeapon(1, 2, 7, "weapon", true);
    // The stored ID alone changes nothing; the bonus counts once its rarity selects the entry with
    // values.
    EXPECT_EQ(GetTotalWeaponCP(weapon, {}, 0, 3, 2), 1000);
    Save::Instance->UpdateRarityOfWeaponAbilityBonus(7, 2, 1, "weapon", true);
    // Rank 3 and limit break 2 make the bonus 0.1 + 3 x 0.02 + 2 x 0.05 = 0.26, and 1000 raised by
    // 26% is 1260.
    EXPECT_EQ(GetTotalWeaponCP(weapon, {}, 0, 3, 2), 1260);

    const Zorvan3D_WeaponInfo absurd = WeaponOf(Weights("_weaponStaticRatioCP: {_AMMORatioCP: 1e20}"));
    // The product is far beyond an int, so the total must stop at the largest int.
    EXPECT_EQ(GetTotalWeaponCP(absurd, {}, 0, 3, 2), std::numeric_limits<int>::max());
}

TEST_F(CombatPower, AGearSkipsParametersOfZeroAndCountsABonusForEveryOtherStar) {
    const Zorvan3D_GearInfo gear = GearOf(
        R"(
extends: gears/head_3
_headAttributes: {_bonusHPRatio: 0, _HPRegenRatioForNewArea: 0.1, _bonusRatioForHPItem: 0.2})" +
        Weights("_listGearStaticRatioCP: [{_ratioCPForParam_0: 2, _ratioCPForParam_1: 3, _ratioCPForParam_2: 4}]"));
    Save::Instance->UpdateAllowanceOfGearAttributes("gear", {0.5f});
    for (int order = 0; order < 3; ++order) Save::Instance->UpdateAbilityBonusIDForGear(order, 3, 7, "gear", true);
    Save::Instance->UpdateRarityOfGearAbilityBonus(7, 0, "gear", true);
    EXPECT_FLOAT_EQ(GetTotalPercentFromGearStaticAttributes(gear), 70.f);
    // Three bonuses of 0.25 are stored, but a three-star gear counts only two of them: 2 x 25% =
    // 50%.
    EXPECT_FLOAT_EQ(GetTotalPercentFromGearAbilityBonus(gear), 50.f);
    EXPECT_FLOAT_EQ(GetTotalPercentOfGear(gear), 120.f);
}

TEST_F(CombatPower, AGadgetAlsoWeighsItsDronesDamageTimesItsFireRate) {
    const Zorvan3D_GearInfo gear = GearOf(
        R"(
extends: gears/gadget_1
_gadgetAttributes: {_damage: 20, _followRange: 4, _waitDurationsForNextShotWave: 0, _waitDurationsForNextShot: 0.5})" +
        Weights(
            "_listGearSpecialRatioCP: [{_gearKind: Gadget, _ratioCPForParam_3: 0.1, _ratioCPForMultiParams: 0.001}]"));
    Save::Instance->UpdateAllowanceOfGearSpecialAttributes("gear", {0.5f, 0.f, 0.f, 0.25f});
    EXPECT_FLOAT_EQ(GetTotalCPFromGearSpecialAttributes(gear), 30.f + 120.f);
}

}  // namespace
