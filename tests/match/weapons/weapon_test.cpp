/*
 * Builds the hero, weapon and area that the weapon tests work with. A kit is turned into
 * configuration text for bonuses and hero, the managers are started, and then the gear, the hero
 * and the weapon are set up in that order. The weapon gets a noting bullet in place of its real
 * one, so a shot leaves a record that the tests can read.
 */
#include "match/weapons/weapon_test.h"

namespace Zorvan3D {

// The authored template refers to this class by name, so the engine has to know it.
ENGINE_REGISTER(NotedBullet);

namespace {

// Saved levels count from 0, so 19 meets the toggle for level 20.
constexpr int LAST_HERO_LEVEL = 19;  // at which all five toggles are unlocked
constexpr std::string_view KINDS = "_isUsedForPistol: true, _isUsedForShotgun: true, _isUsedForExplosive: true";

// The pattern takes an id, and then a bonus's type, condition, value and affect value.
std::string ListOf(const auto& bonuses, const std::string& pattern) {
    // Ids count from 1 in list order. A pattern may leave out arguments, as the hero's does with
    // the id, and the comma after the last entry is allowed in a YAML flow list.
    std::string list;
    for (int id = 1; const auto& bonus : bonuses) {
        list += engine::Format(pattern, id++, bonus.type, bonus.condition, bonus.value, bonus.affect, KINDS) + ", ";
    }
    return "[" + list + "]";
}

}  // namespace

// All five values of a bonus are alike, so the base does not depend on which one is picked. The
// rank and limit-break steps of 0.02 and 0.05 are what the growth test counts on.
void WeaponTest::AuthorBonuses(const Kit& kit) {
    Author("config/items/weapon_bonuses.yaml",
           "class: Zorvan3D_WeaponBonusAbilityConfigurations\n_listBonusAbilities: " +
               ListOf(kit.weapon,
                      "{{_ablityBonusID: {0}, _abilityType: {1}, _conditionToAffectForAbility: {2}, _listAbilityValue: "
                      "{{count: 5, each: {{_baseValue: {3}, _affectValue: {4}, _rankupValue: 0.02, "
                      "_limitBreakValue: 0.05, {5}}}}}}}"));
    Author("config/items/gear_bonuses.yaml",
           "class: Zorvan_GearAbilityBonusConfigurations\n_listGearBonusAbilities: " +
               ListOf(kit.gear,
                      "{{_gearAblityBonusID: {0}, _gearAbilityType: {1}, _gearConditionToAffectForAbility: {2}, "
                      "_listGearAbilityValue: {{count: 5, each: {{_baseValue: {3}, _affectValue: {4}, "
                      "_isUsedForBody: true}}}}}}"));
}

void WeaponTest::AuthorHero(const Kit& kit) {
    std::string hero = engine::Format(
        "extends: heroes/kestrel\n_heroLevels: {{each: {{_damageBonusPercent: {}}}}}\n"
        "_heroABConfigurations:\n  _listTonggleHeroAB:\n",
        kit.damageBonusOfHeroLevel);
    for (int toggle = 0; const int level : {1, 5, 10, 15, 20}) {
        // Each toggle holds one ability, so a kit can give the hero at most five bonuses; toggles
        // left over get a MaxHP bonus of 0, which changes nothing.
        const std::array ability{ValueAt(kit.hero, toggle++, {"MaxHP", "AffectImmediate", 0.f})};
        hero += engine::Format("    - {{_upgradeLevelToActivated: {}, _listHeroAB: {}}}\n", level,
                               ListOf(ability,
                                      "{{_heroAbilityType: {1}, _heroConditionToAffectForAbility: {2}, "
                                      "_baseValue: {3}, _affectValue: {4}, {5}}}"));
    }
    Author("config/heroes/tester.yaml", hero);
}

void WeaponTest::WearGear(int bonusCount) {
    const auto gears = Zorvan3D_GearManager::Instance;
    // The gear's stars equal the number of bonuses, so a kit with two bonuses wears a two-star
    // piece.
    const auto model = gears->GetGearConfigurationBasedOnGearStarAndGearKind(bonusCount, GearKind::Body);
    Save::Instance->UpdateUsingGearForBackpackSlot(WeaponBackpackSlot::Slot_1, 0, gears->SetupForGearJustOwned(model),
                                                   true);
}

// The run-long managers and the area's own, which a hero calls on, with the fade that the hub starts an area with, and
// that stops the clock, over.
void WeaponTest::StartArea() {
    Spawn("extends: managers/all");
    Spawn("extends: managers/game");
    Spawn("extends: match/staged_hub");
    Spawn("extends: match/effect_manager");
    Spawn("extends: match/enemies_manager");
    RunSeconds(2.f);
}

// The order matters: the configuration files are written before the managers start, and the saved
// level and worn gear are in place before the hero spawns.
void WeaponTest::Arm(const Kit& kit) {
    AuthorBonuses(kit);
    AuthorHero(kit);
    Author("templates/noted.yaml", "NotedBullet: {}");
    // The list is static and would otherwise still hold the shots of an earlier test.
    NotedBullet::sLaunches.clear();
    StartArea();
    Save::Instance->UpdateHeroUpgradeLevel("hero_id_1", LAST_HERO_LEVEL,
                                           Save::GetSecurityCompareValueInRuntimeFor_HeroUpgradeLevel());
    if (!kit.gear.empty()) WearGear(Count(kit.gear));
    mHero = Spawn("{extends: heroes/kestrel, _heroConfigurations: heroes/tester}")->GetComponent<Zorvan3D_BaseHero>();
    RunFrames();

    // Only an explosive throws a grenade, so it needs another field replaced. A shotgun uses the
    // pistol's object too and gets its kind from the model below.
    mWeapon = Spawn(kit.kind == "Explosive"
                        ? "{extends: weapons/explosive_1, _prefabGrenade: templates/noted}"
                        : "{extends: weapons/pistol_1, _prefabBullet: templates/noted, _tfmPosOfShoot: null}")
                  ->GetComponent<Zorvan3D_BaseWeapon>();
    const auto model = Sketch<Zorvan3D_WeaponConfigurations>(
        engine::Format("{{_weaponKind: {}, _amountStars: {}, _weaponBaseInfo: {{{}}}}}", kit.kind,
                       std::max(Count(kit.weapon), 1), kit.stats));
    mWeapon->SetupWeapon({"tested", model});
    mWeapon->SetupBonusForAttributesFromGearAB_WhenBeginGameplay();
    RunFrames();
}

void WeaponTest::Shoot(int times) {
    // The aim is 100 units along +z at a target with no velocity, so there is nothing to lead. No
    // frames run between the shots.
    for (int i = 0; i < times; ++i) mWeapon.As<Zorvan3D_Gun>()->Damaging({0.f, 0.f, 100.f}, 0.f, engine::ZERO);
}

}  // namespace Zorvan3D
