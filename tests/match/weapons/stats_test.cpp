/*
 * Checks the totals that a weapon works out from its base stats and from the bonuses of weapon,
 * hero and gear. Most tests arm a weapon from a kit and read the totals back; the timed bonuses
 * run as routines on the hero and are read as the clock moves. The last test uses a shipped hero
 * in place of the authored one.
 */
#include "match/weapons/weapon_test.h"

namespace Zorvan3D {
namespace {

using WeaponStats = WeaponTest;

TEST_F(WeaponStats, AddTheBonusesOfWeaponHeroAndGearEachRoundedDown) {
    Arm({.stats = "_damage: 55, _ammo: 30, _forceOfFightOff: 10, _attackRange: 7, _critChange: 0.1",
         .weapon = {{"Damage", "AffectImmediate", 0.2f},
                    {"AMMO", "AffectImmediate", 0.25f},
                    {"Fightoff", "AffectImmediate", 0.2f}},
         .gear = {{"Damage", "AffectImmediate", 0.1f}, {"CritChange", "AffectImmediate", 0.05f}},
         .hero = {{"Damage", "AffectImmediate", 0.1f},
                  {"Fightoff", "AffectImmediate", 0.5f},
                  {"AttackRange", "AffectImmediate", 0.5f}},
         .damageBonusOfHeroLevel = 0.04f});
    // Every share is taken from the base of 55 and rounded down by itself: 11, then 5.5 and 5.5 as
    // 5 each, then 2.2 as 2. Adding the percentages first would give 24 instead of 23.
    EXPECT_EQ(mWeapon->TotalImmediateDamage(), 55 + 11 + 5 + 5 + 2);
    // A quarter of 30 is 7.5, which adds 7 rounds.
    EXPECT_EQ(mWeapon->RemainingAMMO(), 37);
    EXPECT_FLOAT_EQ(mWeapon->TotalForceOfFightOff(), 17.f);
    // The range is 7 * 1.5 = 10.5 in configured units, ten times that in the world. The critical
    // chance below adds its bonus as points, not as a share.
    EXPECT_FLOAT_EQ(mWeapon->TotalAttackRange(), 105.f);
    EXPECT_FLOAT_EQ(mWeapon->TotalCritChange(), 0.15f);
}

TEST_F(WeaponStats, BonusesGrowWithRankAndLimitBreaksButTheirConditionsDoNot) {
    Arm({.weapon = {{"Damage", "BeHit", 0.1f, 4.f}}});
    const int compare = Save::GetSecurityCompareValueInRuntimeFor_WeaponRankingLevel();
    Save::Instance->UpdateWeaponRankingLevel("tested", 3, compare);
    Save::Instance->UpdateWeaponLimitBreakLevel("tested", 1, compare);
    // Setting the weapon up again makes it take in the rank and limit break just saved.
    mWeapon->SetupWeapon(mWeapon->GetWeaponInfo());

    // The base of 0.1 gains 0.02 for each of three ranks and 0.05 for one limit break. The affect
    // value stays at 4, and a BeHit bonus does not enter the plain damage total.
    EXPECT_FLOAT_EQ(mWeapon->GetBonusValue(AbilityType::Damage, Condition::BeHit), 0.21f);
    EXPECT_EQ(mWeapon->GetAffectValue(AbilityType::Damage, Condition::BeHit), 4.f);
    EXPECT_EQ(mWeapon->GetBonusValue(AbilityType::Damage, Condition::LastBullet), 0.f);
    EXPECT_EQ(mWeapon->TotalImmediateDamage(), 55);
}

// A record that names no owned weapon leaves the weapon as it stood, its magazine too.
TEST_F(WeaponStats, AnInvalidRecordChangesNothing) {
    Arm({.weapon = {{"Damage", "AffectImmediate", 0.2f}}});
    Shoot();
    for (const Zorvan3D_WeaponInfo& invalid :
         {Zorvan3D_WeaponInfo(), Zorvan3D_WeaponInfo("", mWeapon->GetWeaponInfo().WeaponConfiguration())}) {
        // Both records go to the same weapon, so the second pass also shows that the first left it
        // whole.
        mWeapon->SetupWeapon(invalid);
        EXPECT_EQ(mWeapon->WeaponID(), "tested");
        EXPECT_EQ(mWeapon->TotalImmediateDamage(), 66);
        EXPECT_EQ(mWeapon->RemainingAMMO(), 2);
    }
}

TEST_F(WeaponStats, AGearBonusForOneKindLeavesTheOthersAlone) {
    Arm({.kind = "Shotgun",
         .gear = {{"Damage", "WeaponKind", 0.2f, 3.f}, {"ChanceToPierce", "WeaponKind", 0.5f, 1.f}}});
    EXPECT_EQ(mWeapon->TotalImmediateDamage(), 66);
    EXPECT_EQ(mWeapon->TotalChanceToPierceRatio(), 0.f);
}

TEST_F(WeaponStats, AQuietenedWeaponIsHeardLessFar) {
    Arm({.stats = "_realizedRange: 5"});
    mWeapon->SetReduceValueForRealizedRange(10.f);
    // The configured 5 is 50 in the world, and the reduction is taken off after that scaling.
    EXPECT_EQ(mWeapon->TotalRealizedRange(), 40.f);
}

TEST_F(WeaponStats, CriticalHitsShortenTheCooldownForGood) {
    Arm({.gear = {{"CooldownForReloadAMMO", "EnemyBeHitCritChance", 0.1f}}});
    for (int hit = 0; hit < 3; ++hit) mWeapon->ReduceCooldownDurationsFromGearABIfEnemyBeHitCritChance();
    // Each critical hit takes a tenth of the original 2 seconds, so three leave 1.4; shrinking the
    // remainder each time would leave 1.458.
    EXPECT_FLOAT_EQ(mWeapon->TotalCooldown(), 1.4f);
}

TEST_F(WeaponStats, ATimedBonusStacksOnlyAcrossConditions) {
    Arm({});
    const auto raise = [&](int damage, Condition cause) {
        mHero->StartRoutine(mWeapon->ChangeBonusValueForAPeriodOfTime_BonusImmediateDamage(2.f, damage, cause));
    };
    raise(10, Condition::BeHit);
    RunSeconds(1.f);
    // The second BeHit bonus is dropped while the first still runs, and does not prolong it: at
    // 2.1 seconds its 10 is gone, while the 100 raised at 1 second remains.
    raise(10, Condition::BeHit);
    raise(100, Condition::BeneficialEffectDurationsOfKillEnemy);
    EXPECT_EQ(mWeapon->TotalImmediateDamage(), 165);
    RunSeconds(1.1f);
    EXPECT_EQ(mWeapon->TotalImmediateDamage(), 155);
    // With the earlier BeHit bonus over, the same cause can raise the damage again. One second
    // later the 100 has ended and this 10 is left.
    raise(10, Condition::BeHit);
    RunSeconds(1.f);
    EXPECT_EQ(mWeapon->TotalImmediateDamage(), 65);
}

TEST_F(WeaponStats, TheHerosTimedBonusesEndEvenWhenTheWeaponIsGoneAndTheShieldSpent) {
    Arm({});
    // The hero runs these routines, so they carry on after the weapon is destroyed.
    mHero->StartRoutine(mWeapon->ChangeBonusValueForAPeriodOfTime_BonusHeroSpeed(1.f, 5.f, Condition::LastBullet));
    mHero->StartRoutine(mWeapon->ChangeBonusValueForAPeriodOfTime_BonusHeroShield(1.f, 100.9f, Condition::LastBullet));
    EXPECT_EQ(mHero->BonusMaxSpeed(), 5.f);
    EXPECT_EQ(mHero->BonusShield(), 100);

    // Only 30 of the 100 is left when the bonus ends, so taking the full amount back must stop at
    // 0 and not reach -70.
    mHero->SetBonusShield(30);
    mWeapon->Object().Destroy();
    RunSeconds(1.1f);
    EXPECT_EQ(mHero->BonusMaxSpeed(), 0.f);
    EXPECT_EQ(mHero->BonusShield(), 0);
}

// The shipped Boulder at level 5, in a level with a shotgun: the option kept at his level-5 milestone, knock-back or
// a tighter spread, is the one that acts on the gun.
TEST_F(WeaponStats, TheAbilityChosenForTheHeroActsOnHisGunInALevel) {
    Author("templates/noted.yaml", "NotedBullet: {}");
    StartArea();
    Save::Instance->UpdateOwnershipStatusForHero("hero_id_2", Save::GetSecurityCompareValueInRuntimeFor_OwnHero());
    // Saved levels count from 0, so 4 is level 5.
    Save::Instance->UpdateHeroUpgradeLevel("hero_id_2", 4,
                                           Save::GetSecurityCompareValueInRuntimeFor_HeroUpgradeLevel());
    mHero = Spawn("heroes/boulder")->GetComponent<Zorvan3D_BaseHero>();
    RunFrames();
    const auto model = Sketch<Zorvan3D_WeaponConfigurations>(
        "{_weaponKind: Shotgun, _amountStars: 1, _weaponBaseInfo: {_damage: 55, _ammo: 3, _forceOfFightOff: 10, "
        "_bulletAngle: 20}}");
    struct Case {
        int choice;
        float forceOfFightOff;
        float bulletAngle;
    };
    // The first option raises the knock-back from 10 to 15 and leaves the spread at 20; the second
    // cuts the spread to 15 and leaves the knock-back alone.
    for (const Case& kept : {Case{0, 15.f, 20.f}, Case{1, 10.f, 15.f}}) {
        SCOPED_TRACE(kept.choice);
        // The choice is saved before the new weapon is spawned, and the hero stays the same for
        // both cases.
        Save::Instance->UpdateIndexOfChoosedHeroABForTonggleHeroAB("hero_id_2", 1, kept.choice);
        mWeapon = Spawn("{extends: weapons/pistol_1, _prefabBullet: templates/noted, _tfmPosOfShoot: null}")
                      ->GetComponent<Zorvan3D_BaseWeapon>();
        mWeapon->SetupWeapon({"tested", model});
        RunFrames();
        EXPECT_FLOAT_EQ(mWeapon->TotalForceOfFightOff(), kept.forceOfFightOff);
        EXPECT_FLOAT_EQ(mWeapon->TotalBulletAngle(), kept.bulletAngle);
    }
}

}  // namespace
}  // namespace Zorvan3D
